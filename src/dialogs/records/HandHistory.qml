pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

Item {
    anchors.fill: parent

    GameLogDlg {
        id: dialog
        root: hands.content
        listItemPref: listRow
        windowRoots: streets.roots
        itemPref: [handRow, boardRow, betRow, resultRow]
        popupText: record
        foldOpen: false
    }

    Component { id: handRow; HistoryHandRow {} }
    Component { id: boardRow; HistoryBoardRow {} }
    Component { id: betRow; HistoryBetRow {} }
    Component { id: resultRow; HistoryResultRow {} }

    Component {
        id: listRow

        ListRow {
            table: hands
            opens: true
            height: 96

            ListCell { objectName: "TextTime"; column: 0; color: Theme.muted; font.pixelSize: Theme.smallText }
            ListCell { objectName: "TextMoney"; column: 1; font.pixelSize: Theme.smallText }
            ListCell {
                objectName: "TextEarnMoney"
                column: 2
                color: text.startsWith("-") ? Theme.red : text === "0" ? Theme.muted : Theme.green
                font.bold: true
            }
            ListCell { objectName: "TextWin"; column: 3; color: text.includes("W") ? Theme.gold : Theme.muted; font.bold: true }
            ListCell { objectName: "TextTrace"; column: 4 }
        }
    }

    DialogFrame {
        panel.objectName: "List"
        title: "게임 기록"
        icon: "history"
        windowHeight: Theme.portrait ? 1500 : 960
        onCloseClicked: dialog.WindowClose()

        ListTable {
            id: hands
            anchors.fill: parent
            emptyText: "아직 플레이한 게임이 없습니다."
            emptyIcon: "cards"
            columns: [
                { title: "시간", share: 4, align: Text.AlignLeft },
                { title: "시작 / 종료 머니", share: 3.5, align: Text.AlignRight },
                { title: "손익", share: 3.5, align: Text.AlignRight },
                { title: "승패", share: 2.5 },
                { title: "족보", share: 4, align: Text.AlignLeft }
            ]
        }
    }

    DialogFrame {
        id: view
        panel.objectName: "View"
        title: "게임 상세 기록"
        icon: "cards"
        windowWidth: 1860
        windowHeight: Theme.portrait ? 1760 : 1020
        onCloseClicked: dialog.ViewWindowClose()

        HistoryStreets { id: streets; anchors.fill: parent }

        Button {
            objectName: "ButtonText"
            x: parent.width - width - 84
            y: -height - 38
            height: 80
            sprite: "icons/receipt"
            text: "텍스트"
            color: Theme.raised
            onClicked: dialog.ViewWindowText()
        }
    }

    DialogFrame {
        parent: view.panel
        panel.objectName: "TextPopup"
        title: "텍스트 기록"
        icon: "receipt"
        onCloseClicked: dialog.ViewWindowTextClose()

        ScrollList {
            anchors.fill: parent
            onVisibleChanged: contentY = 0

            RichLabel { id: record; objectName: "Text"; width: parent.width }
        }
    }
}
