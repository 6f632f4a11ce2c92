import QtQuick
import Cardroom.Lobby

// The windows behind the selector's buttons. Each fills this area.
Item {
    id: area

    required property GameSelector buttons
    required property LobbyDialogs dialogs
    required property Text moneyLabel
    // In the order of the buttons.
    readonly property var holders: [holdem, matgo, sitAndGo, tournament]

    signal replaysClicked

    HoldemRooms {
        id: holdem
        objectName: "Holdem"
        openButtonLink: area.buttons.holdem
        buyin: area.dialogs.buyin
        passwordWindow: area.dialogs.roomPassword
    }

    MatgoRooms {
        id: matgo
        objectName: "Matgo"
        openButtonLink: area.buttons.matgo
        buyin: area.dialogs.buyin
        onReplaysClicked: area.replaysClicked()
    }

    SitAndGoWindow { id: sitAndGo; objectName: "SitAndGo"; openButtonLink: area.buttons.sitAndGo }

    TournamentWindow {
        id: tournament
        objectName: "Tournament"
        openButtonLink: area.buttons.tournament
        moneyText: area.moneyLabel
    }
}
