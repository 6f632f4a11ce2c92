import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

Item {
    id: banner

    property alias title: title.text

    anchors.centerIn: parent
    width: 320
    height: 280
    visible: false

    PopIn { target: banner }

    Surface { anchors.fill: parent; anchors.topMargin: 110; border.color: Theme.gold }
    Picture { width: parent.width; height: 200; y: -40; sprite: "fx/jackpot" }

    Column {
        x: 16
        y: 152
        width: parent.width - 32

        component Line: Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
        }

        Line { id: title; color: Theme.muted; font.pixelSize: 22 }
        Line { objectName: "NameText"; font.pixelSize: Theme.smallText }
        Line { objectName: "MoneyText"; color: Theme.gold; font.pixelSize: Theme.largeText }
    }
}
