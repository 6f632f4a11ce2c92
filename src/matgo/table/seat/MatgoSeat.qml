pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// One seat: its player, hand and piles.
Item {
    id: view

    // The screen seat: 0 is the user's.
    required property int index
    required property MatgoLayout layout
    readonly property bool own: index === 0

    objectName: "Player" + index
    anchors.fill: parent

    KPlayerCtrl {
        id: ctrl
        index: view.index
        myRoot: hand.slots
        timer: timerBar.ctrl
        countPref: [badge, badge]
    }
    Component { id: badge; CountBadge {} }

    PileSet { seat: view.index; area: view.own ? view.layout.ownPiles : view.layout.opponentPiles; lines: view.layout.pileLines }
    HandTray {
        id: hand
        seat: view.index
        area: view.own ? view.layout.ownHand : view.layout.opponentHand
        rows: view.own && view.layout.upright ? 2 : 1
        lit: info.selecting
        onPlayed: card => ctrl.PressSelect(card)
    }

    Tray {
        anchors.fill: info
        radius: Theme.radius
        visible: !info.visible

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 80; name: "user"; color: MatgoTheme.matText }
        BoldLabel {
            anchors { left: parent.left; right: parent.right; margins: Theme.gap }
            y: 140
            text: "상대를 기다리는 중"
            color: MatgoTheme.matText
            visible: !view.own
        }
    }
    SeatInfo { id: info; area: view.own ? view.layout.ownInfo : view.layout.opponentInfo; toMove: timerBar.running }
    TimerBar { id: timerBar; anchors { horizontalCenter: info.horizontalCenter; bottom: info.bottom; bottomMargin: 14 } }
    CoinShower { objectName: "MoneyEffect"; anchors.centerIn: info }

    GukjinButton {
        seat: ctrl
        x: view.layout.floor.right - width
        y: view.own ? view.layout.floor.bottom - height - 6 : view.layout.floor.top + 6
    }
}
