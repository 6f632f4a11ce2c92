import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

PokerRoomCard {
    id: card

    board: QuentaRoomBoard {
        itemName: ["Title", "Slot", "Blind", "Buyin", "Await", "Gpoint", "Lock"]
        item: [card.title, card.occupancy, card.blinds, card.buyIn, waiting, points, card.lock]
    }

    Icon { y: 7; name: "star"; size: 26; color: Theme.gold }
    Caption { id: points; objectName: "Gpoint"; width: 130; height: 40; color: Theme.gold; font.bold: true }
    Caption { id: waiting; objectName: "Await"; width: 180; height: 40; font.pixelSize: 24 }
}
