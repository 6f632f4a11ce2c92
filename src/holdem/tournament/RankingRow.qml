import QtQuick
import Cardroom.Shell

Rectangle {
    id: row

    property color textColor: Theme.text

    width: parent.width
    height: 56
    radius: 10
    color: Theme.raised

    Label {
        id: rank
        objectName: "RankText"
        width: 64
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        font { pixelSize: Theme.smallText; bold: true }
    }
    Label {
        objectName: "UserNameText"
        anchors { left: rank.right; right: money.left }
        height: row.height
        color: row.textColor
        font.pixelSize: Theme.smallText
    }
    Label {
        id: money
        objectName: "MoneyText"
        x: row.width - width - 16
        width: 150
        height: row.height
        horizontalAlignment: Text.AlignRight
        color: row.textColor
        font { pixelSize: Theme.smallText; bold: true }
    }
}
