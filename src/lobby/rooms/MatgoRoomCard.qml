import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// A Matgo room's card. Each ScrollItemSet names the fields of the room's record that its object takes.
Item {
    id: card

    component Seat: FieldFace {
        property bool taken
        property alias text: label.text

        width: (parent.width - 10) / 2
        height: 44
        radius: 24
        border.color: taken ? Theme.gold : Theme.line

        Icon { x: 12; y: 8; name: "user"; size: 28; color: parent.taken ? Theme.gold : Theme.line }
        Caption {
            id: label
            objectName: parent.taken ? "Textm" : ""
            x: 46
            width: parent.width - x - 12
            height: parent.height
            color: parent.taken ? Theme.text : Theme.muted
            font.pixelSize: 24
        }
    }

    height: 198
    visible: false

    ScrollItemSetPack { splitChar: "," }

    RoomCardFace { objectName: "Enter"; ScrollItemSet { dataIndex: [20] } }
    Item { ScrollItemSet { dataIndex: [8] } }
    Item { ScrollItemSet { dataIndex: [9] } }

    Picture { id: picture; x: 8; anchors.verticalCenter: parent.verticalCenter; width: Theme.portrait ? 280 : 220; height: width * 0.75; sprite: "games/matgo" }

    Column {
        id: facts
        x: picture.x + picture.width + 12
        y: 12
        width: card.width - x - 18

        Row {
            height: 54
            spacing: 12

            Icon { objectName: "Lock"; y: 11; name: "lock"; size: 32; color: Theme.gold; ScrollItemSet { dataIndex: [6] } }
            Label { objectName: "Title"; height: 54; color: Theme.gold; font.bold: true; ScrollItemSet { dataIndex: [0] } }
        }
        Row {
            spacing: 12

            Caption { height: 38; text: "점당"; font.pixelSize: 24 }
            Label { objectName: "Blind"; height: 38; font.pixelSize: 28; font.bold: true; ScrollItemSet { dataIndex: [3, 4] } }
        }
        RichLabel {
            objectName: "Buyin"
            width: facts.width
            height: 38
            wrapMode: Text.NoWrap
            font.pixelSize: 24

            ScrollItemSet { dataIndex: [2] }
        }
        Item {
            objectName: "Player"
            width: facts.width
            height: 44

            ScrollItemSet { dataIndex: [7] }

            Seat { text: "빈 자리" }
            Seat { x: parent.width - width; text: "빈 자리" }
            Seat { objectName: "1"; taken: true }
            Seat { objectName: "2"; x: parent.width - width; taken: true }
        }
    }
}
