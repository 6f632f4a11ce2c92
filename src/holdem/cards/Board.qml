pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem

// The five community cards.
Item {
    id: board

    required property real cardWidth
    // From the middle of the board to the dealer's deck.
    required property point toDeck
    readonly property alias ctrl: ctrl
    readonly property real pitch: cardWidth + 10

    component Street: BoardLayer {
        cardSize: Qt.size(board.cardWidth, board.height)
        pitch: board.pitch
        deck: Qt.point(2 * board.pitch + board.toDeck.x, board.toDeck.y)
    }

    width: 4 * pitch + cardWidth
    height: cardWidth * 1.4

    CommunityCards { id: ctrl; _2dCards: [flop, turn, river] }

    Street { id: flop; objectName: "Flop"; first: 0; count: 3 }
    Street { id: turn; objectName: "Turn"; first: 3; count: 1 }
    Street { id: river; objectName: "River"; first: 4; count: 1 }
}
