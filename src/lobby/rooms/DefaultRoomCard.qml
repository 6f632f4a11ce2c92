import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

PokerRoomCard {
    id: card

    board: DefaultHoldemRoomBoard {
        item: [card.title, card.occupancy, card.blinds, card.buyIn, null, speed, waiting, marks, card.lock]
    }
    seating: SeatMarks { id: marks; objectName: "Player"; seats: card.board.seats }

    Icon { y: 7; name: "bolt"; size: 26; color: Theme.green }
    Caption { id: speed; objectName: "Speed"; width: 130; height: 40; font.pixelSize: 24 }
    Icon { y: 7; name: "clock"; size: 26; color: Theme.blue }
    Caption { height: 40; text: "대기"; font.pixelSize: 24 }
    Caption { id: waiting; objectName: "Wait"; height: 40; font.pixelSize: 24 }
}
