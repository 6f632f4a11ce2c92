import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// An empty seat: the button that asks for it, or who has asked already.
Item {
    width: 124
    height: 124

    Item {
        objectName: "1"
        anchors.fill: parent

        Clickable {
            id: button
            objectName: "Button"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: button.hovered && button.enabled ? Theme.control : Theme.surface
                border.color: button.enabled ? Theme.green : Theme.line
                border.width: 4
            }
            Picture { x: 36; y: 18; width: 52; height: 52; sprite: "marks/sit"; opacity: button.enabled ? 1 : 0 }
            Label {
                x: 14
                y: 70
                width: 96
                horizontalAlignment: Text.AlignHCenter
                text: "앉기"
                opacity: button.enabled ? 1 : 0
                font.pixelSize: Theme.smallText
                font.bold: true
            }
            Icon { objectName: "x"; anchors.centerIn: parent; visible: false; name: "close"; size: 60; color: Theme.muted }
        }
    }
    Item {
        objectName: "2"
        anchors.fill: parent

        Picture { x: 26; y: 8; width: 72; height: 72; sprite: "marks/reserved" }
        Pill { anchors.centerIn: name; width: 200; border.color: Theme.blue; border.width: 2 }
        Label {
            id: name
            objectName: "ReservedName"
            x: (parent.width - width) / 2
            y: 86
            width: 180
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.smallText
        }
    }
}
