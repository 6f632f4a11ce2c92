pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    id: frame

    // The lobby header's labels.
    property Text moneyLabel
    property Text saveLabel

    // A balance, and the amount of it to convert.
    component Conversion: ColumnLayout {
        property alias card: card
        property alias input: input
        property alias button: button

        spacing: 12

        BalanceCard { id: card; objectName: "Balance"; Layout.fillWidth: true }
        AmountField { id: input; objectName: "Amount"; Layout.fillWidth: true }
        PrimaryButton { id: button; objectName: "Change"; Layout.fillWidth: true; sprite: "icons/swap" }
    }

    objectName: "PointChange"
    title: "포인트 전환"
    icon: "swap"
    windowWidth: 1600
    windowHeight: Theme.portrait ? 1600 : 880
    onCloseClicked: dialog.WindowClose()

    PointChange {
        id: dialog
        mainMoneyText: frame.moneyLabel
        mainSaveText: frame.saveLabel
        moneyText: toPoints.card.figure
        saveText: toMoney.card.figure
        m2pInput: toPoints.input
        p2mInput: toMoney.input
        root: log.content
        itemPref: ListRow {
            table: log

            ListCell { objectName: "SMoney"; column: 1 }
            ListCell { objectName: "GMoney"; column: 2; color: Theme.gold }
            ListCell { objectName: "Date"; column: 0; color: Theme.muted }
        }
    }

    Panes {
        ColumnLayout {
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: false
            Layout.preferredWidth: 560
            spacing: 48

            Conversion {
                id: toPoints
                objectName: "ToPoints"
                button.text: "포인트로 전환"
                button.onClicked: dialog.PressChange("m2p")
            }
            Conversion {
                id: toMoney
                objectName: "ToMoney"
                card.title: "보유 포인트"
                card.sprite: "fx/star"
                input.icon: "star"
                button.text: "머니로 전환"
                button.onClicked: dialog.PressChange("p2m")
            }
        }

        ListTable {
            id: log
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: [{ title: "날짜", share: 1.3 }, { title: "포인트", align: Text.AlignRight }, { title: "머니", align: Text.AlignRight }]
            emptyIcon: "swap"
            emptyText: "전환 내역이 없습니다."
        }
    }
}
