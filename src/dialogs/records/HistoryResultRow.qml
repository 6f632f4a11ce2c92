import QtQuick
import Cardroom.Shell

Rectangle {
    id: row

    width: parent?.width ?? 0
    height: 108
    radius: 12
    color: Theme.raised

    Rectangle { id: badge; objectName: "Image"; x: 12; y: 30; width: 48; height: 48; radius: 24; opacity: 0.7 }
    Label { objectName: "TextWin"; anchors.fill: badge; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallText; font.bold: true }

    Label { id: name; objectName: "TextName"; x: 74; y: 12; width: money.x - x - 8; font.pixelSize: Theme.smallText + 2 }
    Label {
        id: money
        objectName: "TextMoney"
        x: row.width - width - 14
        y: name.y
        width: 130
        horizontalAlignment: Text.AlignRight
        color: text.startsWith("-") ? Theme.red : text === "0" ? Theme.muted : Theme.green
        font.pixelSize: name.font.pixelSize
        font.bold: true
    }
    Caption { objectName: "TextTrace"; x: name.x; y: 56; width: row.width - x - 14 }
}
