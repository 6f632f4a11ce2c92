pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// A tile for each game, named by the game.
Flow {
    id: games

    property bool withHoldem: false
    readonly property int columns: Theme.portrait ? 2 : 3
    readonly property var providers: [
        { game: "Evol", sprite: "games/casino", tone: Theme.red },
        { game: "Pragma", sprite: "fx/jackpot", tone: Theme.gold },
        { game: "MicroGaming", sprite: "fx/coins_5", tone: Theme.blue },
        { game: "Asia", sprite: "games/shortdeck", tone: Theme.green },
        { game: "Taishan", sprite: "games/omaha", tone: Theme.muted }
    ]

    signal chosen(string game)

    spacing: Theme.gap

    Repeater {
        model: games.providers.concat(games.withHoldem ? [{ game: "Holdem", sprite: "games/holdem", tone: Theme.green }] : [])

        Clickable {
            id: tile

            required property var modelData

            objectName: modelData.game
            width: Math.floor((games.width + games.spacing) / games.columns - games.spacing)
            height: (games.height + games.spacing) * games.columns / 6 - games.spacing
            background: ButtonFace { button: tile; tone: Qt.darker(tile.modelData.tone, 2.8) }
            onClicked: games.chosen(modelData.game)

            Picture { anchors.fill: parent; anchors.margins: Theme.gap; anchors.bottomMargin: name.height; sprite: tile.modelData.sprite }
            Heading {
                id: name
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.controlHeight
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.largeText
                text: tile.modelData.game
            }
        }
    }
}
