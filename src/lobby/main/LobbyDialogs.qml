import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs
import Cardroom.Lobby

// Every window that opens over the whole lobby. A later one is drawn over an earlier one.
Item {
    id: dialogs

    required property LobbyMain lobby
    required property LobbyHeader header
    readonly property WindowRoomPassword roomPassword: roomPasswordDialog.dialog
    readonly property WindowBuyin buyin: buyinDialog.dialog
    readonly property WindowResolution resolution: resolutionDialog.dialog

    anchors.fill: parent

    // Entering a room
    RoomPasswordDialog { id: roomPasswordDialog; objectName: "RoomPassword" }
    BuyinDialog { id: buyinDialog; objectName: "Buyin" }

    // Tournaments

    // Casino
    CasinoDialog { objectName: "Casino" }

    // Cashier and shop
    MoneyDialogs {
        moneyLabel: dialogs.header.money
        saveLabel: dialogs.header.points
        casinoLabel: dialogs.header.casinoMoney
    }

    // Records
    RecordDialogs {}

    // Settings and the start's pop-up
    SetupDialog { objectName: "Setup" }
    ResolutionDialog { id: resolutionDialog }
    PopupPicture { objectName: "Popup" }

    // Boards
    BoardDialogs { messageMark: dialogs.header.messageMark; onCheckNewMessage: dialogs.lobby.CheckNewMessage() }

    // Operators
    RemovalDialogs { objectName: "Removal" }
}
