pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs
import Cardroom.Lobby

// The tournament list. The side panel takes its room from the list: at the right, or in portrait below.
GameWindow {
    id: holder

    property alias openButtonLink: window.openButtonLink
    property alias moneyText: window.moneyText

    // Scrolls until the row above `card` stands at the top, or as near as the list allows.
    function reveal(card: Item) {
        list.content.forceLayout();
        const rowTop = Number(card.objectName) * (list.rowHeight + list.spacing);
        list.contentY = Math.max(0, Math.min(rowTop, list.contentHeight - list.height));
    }

    WindowTournament {
        id: window
        itemListPref: rowPattern
        itemDetailPref: cardPattern
        rootItem: list.content
        tournaRightWindow: side.window
        textInfo: note
    }

    Component { id: rowPattern; TournamentRow { width: list.cellWidth; height: list.rowHeight } }
    Component {
        id: cardPattern

        TournamentCard {
            id: card
            width: list.cellWidth
            onVisibleChanged: if (visible) Qt.callLater(holder.reveal, card)
        }
    }

    Rectangle {
        id: note
        objectName: "TextInfo"
        width: parent.width
        height: 56
        radius: Theme.radius
        color: Qt.darker(Theme.red, 1.6)
        visible: false

        Label { anchors.centerIn: parent; text: "이미 다른 테이블에서 게임 중입니다"; font.pixelSize: Theme.smallText }
    }

    ScrollList {
        id: list

        readonly property real rowHeight: 112

        anchors.fill: parent
        anchors.topMargin: note.visible ? note.height + spacing : 0
        anchors.rightMargin: side.visible && !Theme.portrait ? side.width + 6 : -10
        anchors.bottomMargin: side.visible && Theme.portrait ? side.height + spacing : 0
    }
    EmptyNote { anchors.fill: list; visible: list.contentHeight === 0; icon: "trophy"; text: "예정된 토너먼트가 없습니다" }

    TournamentSidePanel {
        id: side
        objectName: "Right"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.portrait ? parent.width : parent.width * 0.38
        height: Theme.portrait ? parent.height * 0.46 : parent.height
    }
}
