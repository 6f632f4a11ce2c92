import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// Offers to move the gukjin between the 열끗 and the pi pile.
Item {
    id: holder

    required property KPlayerCtrl seat

    objectName: "ButtonGukjinMove"
    width: 92
    height: 92

    Clickable {
        anchors.fill: parent
        onClicked: panel.visible ? holder.seat.PressGukjinPanelClose() : holder.seat.PressGukjinPanelOpen()

        Picture { anchors.fill: parent; sprite: "matgo/icon_gukjin" }
    }
    Surface {
        id: panel
        objectName: "Panel"
        anchors { right: parent.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: choices.width + 24
        height: choices.height + 24

        InputBlocker {}
        Row {
            id: choices
            anchors.centerIn: parent
            spacing: 12

            Button { objectName: "ToAnimals"; text: "열끗으로"; color: Theme.green; onClicked: holder.seat.PressGukjinMove(0) }
            Button { objectName: "ToPi"; text: "피로"; color: Theme.blue; onClicked: holder.seat.PressGukjinMove(1) }
        }
    }
}
