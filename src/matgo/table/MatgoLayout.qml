import QtQuick
import Cardroom.Matgo

// Where the parts of the table stand on a screen of this size.
//
// Lying down, the opponent's hand, both seats' piles and the floor stand beside a column with the players and
// the mission, over the user's hand in one row. Upright, the players stand beside the hands, and the user's hand
// takes two rows.
QtObject {
    required property real width
    required property real height

    readonly property bool upright: height > width
    readonly property real margin: 16
    readonly property real gap: 8
    // The corners that the menu and the chat line take.
    readonly property size menuCorner: Qt.size(560, 116)
    readonly property size chatCorner: Qt.size(482, 108)

    readonly property int pileLines: upright || height > 1300 ? 2 : 1
    readonly property real pilesHeight: pileLines * 116 + (pileLines - 1) * gap
    readonly property real columnX: width - margin - MatgoTheme.infoWidth
    readonly property real besideColumn: columnX - margin - gap
    readonly property real playWidth: upright ? width - 2 * margin : besideColumn
    readonly property real missionHeight: 184

    readonly property rect opponentInfo: inColumn(margin, MatgoTheme.infoHeight)
    readonly property rect opponentHand: {
        if (upright)
            return Qt.rect(margin, menuCorner.height, besideColumn, opponentInfo.bottom - menuCorner.height);
        return Qt.rect(menuCorner.width, gap, columnX - gap - menuCorner.width, Math.min(height * 0.11, 130));
    }
    readonly property rect opponentPiles: Qt.rect(margin, opponentHand.bottom + gap, playWidth, pilesHeight)

    readonly property rect ownHand: {
        if (upright) {
            const bothRows = MatgoTheme.infoHeight + gap + missionHeight;
            return Qt.rect(margin, height - chatCorner.height - bothRows, besideColumn, bothRows);
        }
        const oneRow = Math.min(height * 0.205, 232);
        return Qt.rect(chatCorner.width, height - gap - oneRow, width - margin - chatCorner.width, oneRow);
    }
    readonly property rect ownPiles: Qt.rect(margin, ownHand.top - gap - pilesHeight, playWidth, pilesHeight)
    readonly property rect ownInfo: inColumn((upright ? ownHand.bottom : ownPiles.bottom) - MatgoTheme.infoHeight,
                                             MatgoTheme.infoHeight)

    readonly property rect floor: Qt.rect(margin, opponentPiles.bottom, playWidth, ownPiles.top - opponentPiles.bottom)
    readonly property rect mission: inColumn(ownInfo.top - gap - missionHeight, missionHeight)
    readonly property rect tools: inColumn(upright ? height - 96 : opponentInfo.bottom + gap, 84)

    function inColumn(top: real, size: real): rect {
        return Qt.rect(columnX, top, MatgoTheme.infoWidth, size);
    }
}
