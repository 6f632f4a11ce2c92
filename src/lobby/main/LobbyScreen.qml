import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// The lobby: header, notice, game selector, the chosen game's window and the dock, with the dialogs over them.
Item {
    id: screen

    readonly property real margin: 24
    // The selector stands at the left in landscape and lies above the window in portrait.
    readonly property real windowX: Theme.portrait ? margin : selector.x + selector.width + Theme.gap
    readonly property real windowBottom: dock.y - Theme.gap

    // The list of stored Matgo games belongs to a layer that the lobby does not see.
    signal replaysClicked

    anchors.fill: parent

    LobbyMain {
        id: lobbyMain
        userNickText: header.nick
        moneyText: header.money
        saveText: header.points
        casinoText: header.casinoMoney
        winText: header.winFigure
        presentText: strip.attendance
        jackpotText: [strip.jackpot]
        avataImg: header.avatar
        flagImg: header.flag
        winInfoRoot: header.profile
        messageMark: header.messageMark
        bannerPanel: banner
        selectorWindow: windows.holders
        startWindowIndex: 1
    }

    LobbyHeader {
        id: header
        objectName: "Header"
        width: parent.width
        lobby: lobbyMain
        onResolutionClicked: dialogs.resolution.WindowOpen()
    }
    NoticeStrip {
        id: strip
        objectName: "Notice"
        x: screen.windowX
        y: header.height + Theme.gap
        width: parent.width - x - screen.margin
    }
    GameSelector {
        id: selector
        objectName: "Selector"
        x: screen.margin
        y: Theme.portrait ? strip.y + strip.height + Theme.gap : strip.y
        width: Theme.portrait ? parent.width - 2 * x : 380
        height: Theme.portrait ? 210 : screen.windowBottom - y
        lobby: lobbyMain
    }
    LobbyDock {
        id: dock
        objectName: "Dock"
        anchors.bottom: parent.bottom
        width: parent.width
        lobby: lobbyMain
    }
    LobbyWindows {
        id: windows
        objectName: "Windows"
        x: screen.windowX
        y: (Theme.portrait ? selector.y + selector.height : strip.y + strip.height) + Theme.gap
        width: strip.width
        height: screen.windowBottom - y
        buttons: selector
        dialogs: dialogs
        moneyLabel: header.money
        onReplaysClicked: screen.replaysClicked()
    }
    BannerPanel { id: banner; objectName: "Banner"; anchors.fill: windows }

    LobbyDialogs { id: dialogs; objectName: "Dialogs"; lobby: lobbyMain; header: header }
    TopMessage { objectName: "TopMessage" }
}
