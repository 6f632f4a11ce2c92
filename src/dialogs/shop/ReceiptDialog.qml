pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    readonly property alias dialog: dialog

    objectName: "Receipt"
    title: "구매 내역"
    icon: "receipt"
    windowHeight: Theme.portrait ? 1300 : 860
    onCloseClicked: dialog.WindowClose()

    MyReceiptDlg {
        id: dialog
        root: list.content
        itemPref: ListRow {
            table: list

            ListCell { objectName: "Date"; column: 0; color: Theme.muted }
            ListCell { objectName: "Type"; column: 1 }
            ListCell { objectName: "Contents"; column: 2 }
            ListCell { objectName: "Amount"; column: 3; color: Theme.gold }
        }
    }

    ListTable {
        id: list
        anchors.fill: parent
        columns: [{ title: "날짜", share: 1.4 }, { title: "구분", share: 0.7 }, { title: "내용", share: 1.4 }, { title: "금액", align: Text.AlignRight }]
        emptyIcon: "receipt"
        emptyText: "구매 내역이 없습니다."
    }
}
