import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// The windows behind the selector's buttons. Each fills this area.
Item {
    id: area

    required property GameSelector buttons
    required property LobbyDialogs dialogs
    // In the order of the buttons.
    readonly property var holders: [holdem, matgo, sitAndGo, tournament]

    HoldemRooms {
        id: holdem
        objectName: "Holdem"
        openButtonLink: area.buttons.holdem
        buyin: area.dialogs.buyin
        passwordWindow: area.dialogs.roomPassword
    }

    MatgoRooms { id: matgo; objectName: "Matgo"; openButtonLink: area.buttons.matgo; buyin: area.dialogs.buyin }

    Item { id: sitAndGo; objectName: "SitAndGo" }

    Item { id: tournament; objectName: "Tournament" }
}
