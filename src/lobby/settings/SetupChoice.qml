import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// A picture to choose. Its first named child is the selection mark.
Clickable {
    id: choice

    property alias sprite: picture.sprite
    property real inset: 14

    background: ButtonFace { button: choice; tone: Theme.raised }

    Picture { id: picture; anchors.fill: parent; anchors.margins: choice.inset }
    Rectangle {
        objectName: "Mark"
        anchors.fill: parent
        z: 1
        visible: false
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.gold
        border.width: 5

        Rectangle {
            x: parent.width - width - 10
            y: 10
            width: 42
            height: 42
            radius: 21
            color: Theme.gold

            Icon { anchors.centerIn: parent; name: "check"; size: 30; color: Theme.ink }
        }
    }
}
