pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    title: "추천 회원"
    icon: "users"
    windowWidth: 1100
    onCloseClicked: dialog.WindowClose()

    MyChildrenDlg { id: dialog; root: players.content; itemPref: playerRow }

    Component {
        id: playerRow

        ListRow {
            table: players
            height: Theme.controlHeight + 20

            ListCell { id: name; objectName: "TextName"; column: 0; leftPadding: 72 }
            Icon { x: name.x + 12; anchors.verticalCenter: parent.verticalCenter; name: "user"; color: Theme.muted }
            ListCell { objectName: "TextBet"; column: 1; color: Theme.gold; font.bold: true }
            Button {
                objectName: "Button"
                x: parent.width - width - 10
                y: 10
                width: players.columnWidth(2) - Theme.gap
                height: Theme.controlHeight
                sprite: "icons/eye"
                text: "조회"
            }
        }
    }

    ListTable {
        id: players
        anchors.fill: parent
        emptyText: "추천한 회원이 없습니다."
        emptyIcon: "users"
        columns: [
            { title: "닉네임", share: 3, align: Text.AlignLeft },
            { title: "보유 머니", share: 3, align: Text.AlignRight },
            { share: 2.2 }
        ]
    }
}
