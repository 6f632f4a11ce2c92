import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// One sit-and-go game. Each ScrollItemSet names the field of the game's record that its element shows.
Item {
    id: card

    // A captioned amount, shown by the element of that field.
    component Amount: Item {
        id: amount

        property alias title: title.text
        property alias color: value.color
        property alias field: element.dataIndex
        property alias name: value.objectName

        width: parent.width
        height: 38

        Caption { id: title; width: 164; height: amount.height; font.pixelSize: 24 }
        Label {
            id: value
            anchors { fill: amount; leftMargin: title.width + 8 }
            font.pixelSize: 28
            font.bold: true

            ScrollItemSet { id: element }
        }
    }

    height: 312
    visible: false

    ScrollItemSetPack { splitChar: "," }

    RoomCardFace { objectName: "Enter"; ScrollItemSet { dataIndex: [21] } }
    Item { objectName: "Listed"; ScrollItemSet { dataIndex: [8] } }

    Heading {
        objectName: "Title"
        x: 30
        y: 18
        height: 54
        font.pixelSize: Theme.largeText

        ScrollItemSet { dataIndex: [20] }
    }

    Picture {
        id: table
        x: 36
        y: Theme.portrait ? 92 : 100
        width: Theme.portrait ? 320 : 224
        height: Theme.portrait ? 124 : 116
        fillMode: Picture.Stretch
        sprite: "felt/01"

        FeltPlaque {
            Label { objectName: "Seats"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.bold: true; ScrollItemSet { dataIndex: [1] } }
        }
        SeatMarks { objectName: "Players"; ScrollItemSet { dataIndex: [0] } }
    }

    Column {
        x: table.x + table.width + 44
        anchors.verticalCenter: table.verticalCenter
        width: card.width - x - 18
        spacing: 6

        Amount { name: "Fee"; title: "참가비"; field: [2] }
        Amount { name: "Prize"; title: "총 상금"; field: [3]; color: Theme.gold }
        Amount { name: "Chips"; title: "시작 칩"; field: [4] }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 52
        radius: Theme.radius * 0.75
        color: Qt.alpha(Theme.night, 0.6)

        Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: "trophy"; size: 32; color: Theme.gold }
        Label {
            id: shares
            objectName: "Shares"
            anchors { fill: parent; leftMargin: 64; rightMargin: 16 }
            color: "transparent"

            ScrollItemSet { dataIndex: [6] }
            // The shares come run together; they are drawn with room between them.
            Caption { anchors.fill: parent; text: shares.text.replace(/%(?=.)/g, "%   ·   "); color: Theme.text }
        }
    }
}
