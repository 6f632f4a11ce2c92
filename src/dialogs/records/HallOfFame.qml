pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    title: "명예의 전당"
    icon: "trophy"
    windowHeight: Theme.portrait ? 1560 : 1000
    onCloseClicked: dialog.WindowClose()

    HallOfFameDlg {
        id: dialog
        winnerRoot: winners
        winnerItemPref: winnerRow
        tPrizeRoot: prizes
        tPrizeItemPref: Component { RankRow { table: prizes } }
        tWinsRoot: wins
        tWinsItemPref: Component { RankRow { table: wins } }
        monthRoot: month
        monthItemPref: Component { RankRow { table: month } }
        monthPage: search
        monthPager: monthPages.pager
        pager: pages.pager
        tabButton: tabRow.tabs
    }

    Component {
        id: winnerRow

        ListRow {
            table: winners

            ListCell { objectName: "Text_Seq"; column: 0; color: Theme.muted }
            ListCell { id: name; objectName: "Text_Name"; column: 1; leftPadding: 84 }
            Picture { x: name.x + 8; y: 10; width: 64; height: 64; sprite: "fx/trophy" }
            ListCell { objectName: "Text_Price"; column: 2; color: Theme.gold; font.bold: true }
            Button {
                objectName: "Button"
                x: parent.width - width - 8
                y: 8
                width: winners.columnWidth(3) - Theme.gap
                height: 68
                sprite: "icons/ranking"
                spriteSize: 36
                text: "순위"
                font.pixelSize: Theme.smallText
            }
        }
    }

    TabRow { id: tabRow; objectName: "Tabs"; width: parent.width; titles: ["역대 우승자", "누적 상금", "누적 우승", "월간 상금"] }

    Item {
        anchors.top: search.visible ? search.bottom : tabRow.bottom
        anchors.topMargin: 8
        anchors.bottom: pages.top
        anchors.bottomMargin: Theme.gap
        width: parent.width

        ListTable {
            id: winners
            objectName: "Winners"
            anchors.fill: parent
            emptyText: "첫 토너먼트 우승자를 기다립니다."
            emptyIcon: "trophy"
            columns: [
                { title: "회차" },
                { title: "우승자", share: 3, align: Text.AlignLeft },
                { title: "상금", share: 2, align: Text.AlignRight },
                { share: 1.6 }
            ]
        }
        RankTable { id: prizes; objectName: "TotalPrize" }
        RankTable { id: wins; objectName: "TotalWins"; amountTitle: "우승 횟수" }
        RankTable { id: month; objectName: "Month" }
    }

    PageRow { id: pages; objectName: "Pages"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; visible: !search.visible }
    PageRow { id: monthPages; objectName: "MonthPages"; anchors.centerIn: pages; visible: search.visible }

    Row {
        id: search
        objectName: "MonthPage"
        anchors.top: tabRow.bottom
        anchors.topMargin: Theme.gap
        spacing: 12

        DropDown { objectName: "DropdownYear"; width: 280; sprite: "icons/calendar" }
        DropDown { objectName: "DropdownMonth"; width: 240; sprite: "icons/calendar"; columns: 3 }
        Button { objectName: "ButtonFind"; width: 220; sprite: "icons/search"; text: "검색"; onClicked: dialog.PressFind() }
    }
}
