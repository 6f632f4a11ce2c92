import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// Only the browser build shows these.
Item {
    objectName: "ScreenButtons"
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    PlatformHidden { offPlatform: [Device.Phone, Device.Desktop] }
    ScreenButton { id: buttons; fullButton: full; windowButton: windowed }

    IconButton { id: full; objectName: "Full"; anchors.fill: parent; name: "fullscreen"; onClicked: buttons.PressFull() }
    IconButton { id: windowed; objectName: "Window"; anchors.fill: parent; name: "window"; onClicked: buttons.PressWindow() }
}
