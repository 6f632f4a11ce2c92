pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    id: frame

    // The lobby header's label.
    property Text moneyLabel

    objectName: "Gift"
    title: "머니 선물"
    icon: "gift"
    windowWidth: 1760
    windowHeight: Theme.portrait ? 1560 : 800
    onCloseClicked: dialog.WindowClose()

    GiftToDlg {
        id: dialog
        toUserIdInput: recipient
        moneyInput: amount
        passInput: password
        myMoneyText: frame.moneyLabel
        root: log.content
        itemPref: ListRow {
            table: log

            ListCell { objectName: "Date"; column: 0; color: Theme.muted }
            ListCell { objectName: "UserID"; column: 1 }
            ListCell { objectName: "SMoney"; column: 2; color: Theme.red }
            ListCell { objectName: "GMoney"; column: 3; color: Theme.green }
            ListCell { objectName: "Log"; column: 4; color: Theme.muted }
        }
    }

    Panes {
        ColumnLayout {
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: !Theme.portrait
            Layout.preferredWidth: 520
            spacing: 14

            BalanceCard { objectName: "Balance"; Layout.fillWidth: true; amount: frame.moneyLabel?.text ?? "" }
            TextField { id: recipient; objectName: "Recipient"; Layout.fillWidth: true; icon: "user"; placeholderText: "받는 사람 아이디" }
            AmountField { id: amount; objectName: "Amount"; Layout.fillWidth: true }
            Caption { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "한 번에 1,000부터 10,000,000까지" }
            ExchangePasswordField { id: password; Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
            PrimaryButton { objectName: "Apply"; Layout.fillWidth: true; sprite: "icons/gift"; text: "선물하기"; onClicked: dialog.PressApply() }
        }

        ListTable {
            id: log
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: [
                { title: "날짜", share: 1.5 },
                { title: "아이디" },
                { title: "보낸 금액", align: Text.AlignRight },
                { title: "받은 금액", align: Text.AlignRight },
                { title: "구분", share: 0.8 }
            ]
            emptyIcon: "gift"
            emptyText: "주고받은 내역이 없습니다."
        }
    }
}
