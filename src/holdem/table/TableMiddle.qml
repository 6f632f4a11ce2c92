import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// What the dealer keeps: the board and the pot.
Item {
    id: middle

    required property TableLayout layout
    required property TableSpace space
    property alias pointPanel: dealer.gPointPanel
    property alias chat: dealer.chatCtrl
    property alias menu: dealer.mainMenu
    readonly property alias ctrl: dealer

    DealerCtrl { id: dealer; decPos: middle.space.deck; _3dRoot: middle.space.root; communityCards: board.ctrl; potNumber: pot }

    Item {
        objectName: "Chips"

        Repeater {
            model: 5

            Item {
                required property int index

                objectName: index + 1

                LnPlayerChipCtrl {}
            }
        }
    }

    Pill {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: middle.layout.pot.y + 58
        width: potLine.width + 48
        height: 50
        opacity: pot.text === "0" ? 0 : 1

        Row {
            id: potLine
            anchors.centerIn: parent
            spacing: 14

            Label { height: 46; text: "POT"; color: Theme.muted; font.pixelSize: 24; font.bold: true }
            Label { id: pot; objectName: "PotNumber"; height: 46; text: "0"; color: Theme.gold; font.pixelSize: 36; font.bold: true }
        }
    }

    Board {
        id: board
        objectName: "Board"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: middle.layout.board.y
        cardWidth: middle.layout.boardCardWidth
        toDeck: Qt.point(0, middle.layout.deck.y - middle.layout.board.y)
    }
}
