pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// The blind level and the user's place in the top-right corner, and the ranking that drops down from there.
Item {
    readonly property alias ctrl: ranking

    component InfoLine: RichLabel {
        x: Theme.gap
        width: info.width - 2 * Theme.gap
        height: info.height / 2
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font { pixelSize: Theme.smallText; bold: true }
    }

    objectName: "TournaRealtimeRanking"
    anchors.fill: parent

    HmTourRealTimeRanking {
        id: ranking
        root: rows.content
        myRanking: ownRow
        toggleButton: toggle
        tournaInfo: info
        itemPref: Component { RankingRow {} }
    }

    Surface {
        objectName: "List"
        anchors { right: toggle.right; top: toggle.bottom; topMargin: 12 }
        width: 520
        height: ownRow.y + ownRow.height + Theme.gap
        visible: false

        InputBlocker {}
        Label { id: heading; x: Theme.gap; width: rows.width; height: 76; text: "실시간 순위"; font.bold: true }
        ScrollList {
            id: rows
            x: Theme.gap
            y: heading.height
            width: parent.width - x - 2
            height: Math.min(contentHeight, 552)
            spacing: 6
        }
        RankingRow {
            id: ownRow
            objectName: "MyRanking"
            anchors { left: rows.left; top: rows.bottom; topMargin: 16 }
            width: rows.cellWidth
            color: Theme.night
            border { color: Theme.gold; width: 2 }
            textColor: Theme.gold
        }
    }

    IconButton {
        id: toggle
        objectName: "Toggle"
        x: parent.width - width - Theme.gap
        y: Theme.gap
        name: "ranking"
        checkable: true
        color: checked ? Theme.gold : Theme.control
        onToggled: ranking.UpdateToggle()
    }

    TablePlate {
        id: info
        objectName: "TournaInfo"
        anchors { right: toggle.left; rightMargin: 12; top: toggle.top }
        width: Math.max(roomLine.implicitWidth, rankLine.implicitWidth, 200) + 2 * Theme.gap
        height: toggle.height
        visible: false

        InfoLine { id: roomLine; objectName: "Room"; y: 3 }
        InfoLine { id: rankLine; objectName: "Rank"; y: height - 3 }
    }
}
