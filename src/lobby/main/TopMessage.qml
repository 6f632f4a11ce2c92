import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// A short message over the top of the screen. It takes no input.
Item {
    anchors.fill: parent

    WindowTopMsg { text: message; audioClip: "ui/open" }

    Surface {
        objectName: "Box"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 980
        height: message.height + 2 * message.y
        visible: false
        color: Theme.raised
        border.color: Theme.gold

        PanelTween { target: Qt.point(0, 120); timeScale: 5; fades: true }

        Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "bell"; size: 56; color: Theme.gold }
        Paragraph { id: message; objectName: "Text"; x: 120; y: 32; width: parent.width - x - Theme.padding }
    }
}
