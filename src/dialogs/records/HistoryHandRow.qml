import QtQuick
import Cardroom.Platform
import Cardroom.Shell

Rectangle {
    id: row

    component Card: Picture {
        width: 66
        height: 92
    }

    width: parent?.width ?? 0
    height: 108
    radius: 12
    color: Theme.raised

    Label { id: name; objectName: "TextName"; x: 16; y: 12; width: cards.x - 24; font.pixelSize: Theme.smallText + 2 }
    Caption { objectName: "TextMoney"; x: name.x; y: 56; width: name.width }

    Row {
        id: cards
        x: row.width - width - 8
        y: 8
        spacing: fourth.visible ? -24 : 4

        Card { objectName: "c1" }
        Card { objectName: "c2" }
        Card { objectName: "c3" }
        Card { id: fourth; objectName: "c4" }
    }
}
