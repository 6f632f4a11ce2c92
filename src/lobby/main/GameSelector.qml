import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// One button for each kind of game.
Grid {
    id: selector

    required property LobbyMain lobby
    readonly property alias holdem: holdem
    readonly property alias matgo: matgo
    readonly property alias sitAndGo: sitAndGo
    readonly property alias tournament: tournament
    readonly property alias casino: casino
    readonly property int count: 5
    readonly property real share: ((Theme.portrait ? width : height) + spacing) / count - spacing
    readonly property size tile: Theme.portrait ? Qt.size(share, height) : Qt.size(width, share)

    columns: Theme.portrait ? count : 1
    spacing: 14

    GameTile {
        id: holdem
        objectName: "Holdem"
        size: selector.tile
        text: "홀덤"
        sprite: "games/holdem"
        tone: Theme.green
        onClicked: selector.lobby.PressSetSelector(0)
    }
    GameTile {
        id: matgo
        objectName: "Matgo"
        size: selector.tile
        text: "맞고"
        sprite: "games/matgo"
        tone: Theme.red
        onClicked: selector.lobby.PressSetSelector(1)
    }
    GameTile {
        id: sitAndGo
        objectName: "SitAndGo"
        size: selector.tile
        text: "싯앤고"
        sprite: "games/sitandgo"
        tone: Theme.blue
        onClicked: selector.lobby.PressSetSelector(2)
    }
    GameTile {
        id: tournament
        objectName: "Tournament"
        size: selector.tile
        text: "토너먼트"
        sprite: "games/tournament"
        tone: Theme.gold
        onClicked: selector.lobby.PressSetSelector(3)
    }
    GameTile {
        id: casino
        objectName: "Casino"
        size: selector.tile
        text: "카지노"
        sprite: "games/casino"
        tone: Theme.purple
        onClicked: selector.lobby.PressCasino()
    }
}
