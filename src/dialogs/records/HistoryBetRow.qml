import QtQuick
import Cardroom.Shell

Rectangle {
    id: row

    width: parent?.width ?? 0
    height: 76
    radius: 12
    color: Theme.raised

    Rectangle { objectName: "Image"; x: 10; y: 13; width: 20; height: 20; radius: 10; border.color: Theme.muted; border.width: 2 }
    Label { objectName: "TextName"; x: 38; y: 4; width: row.width - x - 10; height: 36; font.pixelSize: Theme.smallText - 2 }
    Caption { id: bet; objectName: "TextBet"; x: 10; y: 38; width: row.width * 0.42; height: 34; font.pixelSize: Theme.smallText - 2 }
    Caption {
        objectName: "TextMoney"
        anchors.left: bet.right
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: bet.y
        height: bet.height
        horizontalAlignment: Text.AlignRight
        color: text === "0" ? Theme.line : Theme.gold
        font: bet.font
    }
}
