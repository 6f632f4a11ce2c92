pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// The hold'em table. It keeps the orientation in which it was entered.
SceneCanvas {
    id: scene

    objectName: "Holdem"
    inGame: true
    leastSize: tableLayout.leastSize

    TableLayout {
        id: tableLayout
        portrait: Theme.portrait
        Component.onCompleted: portrait = Theme.portrait
    }

    MultiLanguageToScene { sceneName: "Holdem" }
    Item {
        SoundArrayEdit { packName: "Sounds"; folderName: "holdem" }
        SoundArrayEdit { packName: "Sounds2"; folderName: "holdem" }
    }

    TableGround { anchors.fill: parent; layout: tableLayout; space: tableSpace }
    TableSpace { id: tableSpace; objectName: "Space"; canvas: scene; layout: tableLayout }
    TableMiddle {
        id: middle
        objectName: "Dealer"
        anchors.fill: parent
        layout: tableLayout
        space: tableSpace
        pointPanel: points
        chat: tableChat.ctrl
        menu: tableMenu.ctrl
    }

    Item {
        objectName: "Game"
        anchors.fill: parent

        GameCtrl {
            playerRoots: [nineSeats, sixSeats, threeSeats]
            playerPref: [rightSeat, mainSeat, leftSeat]
            cardPref: tableSpace.card
            _3dRoot: tableSpace.root
            chipRoot: tableSpace.chipRoots
            dealerChipRoot: tableSpace.potRoot
            mainCanvas: scene
            dealerCtrl: middle.ctrl
            betCtrl: betting.ctrl
            blindUp: tournament.blindUp
            gameTimer: [12, 16, 20, 15, 15]
            sitAndGoTimerIndex: 3
            tournaTimerIndex: 4
        }
        SpriteArrayEdit { packName: "BB"; folderName: "blind" }
        BaBaloonPack { normalSpr: Array.from({length: 11}, (_, action) => "balloon/" + String(action).padStart(2, "0")) }
        TraceEffect { wavEffect: ["aces", "kings", "queens", "jacks", "tens", "low"].map(pair => "holdem/pair_" + pair) }

        Component { id: rightSeat; Seat { inward: -1; markSize: tableLayout.portrait ? 32 : 44 } }
        Component { id: mainSeat; MainSeat { portrait: tableLayout.portrait; markSize: portrait ? 32 : 44 } }
        Component { id: leftSeat; Seat { inward: 1; markSize: tableLayout.portrait ? 32 : 44 } }

        SeatAnchors { id: nineSeats; objectName: "Seats9"; places: tableLayout.nine }
        SeatAnchors { id: sixSeats; objectName: "Seats6"; places: tableLayout.six }
        SeatAnchors { id: threeSeats; objectName: "Seats3"; places: tableLayout.three }
    }

    PointPanel { id: points; objectName: "Points"; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 24 }
    BossShot { objectName: "BossShot"; anchors.fill: parent; root3d: tableSpace.root }

    BettingArea {
        id: betting
        objectName: "Betting"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: tableLayout.portrait ? (scene.width - width) / 2 : 20
        anchors.bottomMargin: tableLayout.portrait ? 124 : 16
        width: tableLayout.portrait ? 1060 : 760
    }

    TableChat { id: tableChat }
    TableMenu { id: tableMenu }
    TournamentLayer { id: tournament }
    OperatorTools {}
}
