import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    id: frame

    // The lobby header's label.
    property Text moneyLabel
    readonly property alias dialog: dialog
    // By product index. The amounts are the back end's and the prices the store's; keep them in step.
    readonly property var offers: [
        { id: "gold_1", sprite: "fx/coins_0", amount: 100000, price: 1100 },
        { id: "gold_2", sprite: "fx/coins_1", amount: 550000, price: 5500 },
        { id: "gold_3", sprite: "fx/coins_2", amount: 1200000, price: 11000 },
        { id: "gold_4", sprite: "fx/coins_3", amount: 3900000, price: 33000 },
        { id: "gold_5", sprite: "fx/coins_4", amount: 7000000, price: 55000 },
        { id: "gold_6", sprite: "fx/coins_5", amount: 15000000, price: 110000 },
        { id: "ticket_1", sprite: "fx/ticket", amount: 1, price: 3300 },
        { id: "ticket_2", sprite: "fx/ticket", amount: 5, price: 14000 }
    ]

    signal receiptsClicked
    signal limitsClicked

    component Tile: ProductTile {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 200
    }

    component BarButton: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    objectName: "Shop"
    title: "상점"
    icon: "shop"
    windowWidth: 1720
    windowHeight: Theme.portrait ? 1760 : 980
    onCloseClicked: dialog.WindowClose()

    ShopDlg {
        id: dialog
        moneyText: frame.moneyLabel
        abandonAdsText: counter
        chargeGoldButtons: [gold1, gold2, gold3, gold4, gold5, gold6]
        ticketButtons: [ticket1, ticket2]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        GridLayout {
            Layout.fillHeight: false
            columns: Theme.portrait ? 2 : 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            BalanceCard { objectName: "Balance"; Layout.fillWidth: true; implicitWidth: 280; implicitHeight: 108; amount: frame.moneyLabel?.text ?? "" }

            BarButton {
                objectName: "FreeCoins"
                color: Theme.blue
                sprite: "icons/video"
                text: "무료 코인"
                rightPadding: 96
                onClicked: dialog.PressViewAds()

                Rectangle {
                    x: parent.width - width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 48
                    radius: 24
                    color: Theme.night

                    Caption { id: counter; objectName: "Counter"; anchors.centerIn: parent; color: Theme.text; font.bold: true }
                }
            }

            BarButton { objectName: "Receipts"; sprite: "icons/receipt"; text: "구매 내역"; onClicked: frame.receiptsClicked() }
            BarButton { objectName: "Limits"; visible: dialog.limitsOffered; sprite: "icons/shield"; text: "이용 한도 설정"; onClicked: frame.limitsClicked() }
        }

        RowLayout {
            objectName: "Held"
            visible: dialog.heldCount > 0
            spacing: Theme.gap

            Icon { name: "warning"; color: Theme.gold }
            Label { Layout.fillWidth: true; text: "지급이 확인되지 않은 구매가 있습니다." }
            Button { objectName: "Retry"; implicitHeight: 68; text: "다시 요청"; onClicked: dialog.PressRetryHeld() }
        }

        GridLayout {
            columns: Theme.portrait ? 2 : 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Tile { id: gold1; offer: frame.offers[0] }
            Tile { id: gold2; offer: frame.offers[1] }
            Tile { id: gold3; offer: frame.offers[2] }
            Tile { id: gold4; offer: frame.offers[3] }
            Tile { id: gold5; offer: frame.offers[4] }
            Tile { id: gold6; offer: frame.offers[5] }
            Tile { id: ticket1; offer: frame.offers[6] }
            Tile { id: ticket2; offer: frame.offers[7] }
        }
    }
}
