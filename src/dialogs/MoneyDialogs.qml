import QtQuick
import Cardroom.Dialogs

// The cashier's and the shop's dialogs. They show the balances of the lobby's header and keep them current.
Item {
    id: dialogs

    property Text moneyLabel
    property Text saveLabel
    property Text casinoLabel

    anchors.fill: parent

    ChargeDialog { moneyLabel: dialogs.moneyLabel; casinoLabel: dialogs.casinoLabel }
    OutcomeDialog { moneyLabel: dialogs.moneyLabel; casinoLabel: dialogs.casinoLabel }
    PointChangeDialog { moneyLabel: dialogs.moneyLabel; saveLabel: dialogs.saveLabel }
    GiftDialog { moneyLabel: dialogs.moneyLabel }

    ShopDialog {
        id: shop
        moneyLabel: dialogs.moneyLabel
        onReceiptsClicked: receipts.dialog.WindowOpen()
        onLimitsClicked: limits.dialog.WindowOpen()
    }
    ReceiptDialog { id: receipts }
    SelfCareDialog { id: limits }

    StandInStoreSheet { id: store; offers: shop.offers }
    PurchaseStore { store: store.service; shop: shop.dialog; prices: shop.offers.map(offer => offer.price) }

    AdvertWait { id: advertWait }
    StandInAdvertSheet { id: adverts }
    AdsHub { service: adverts.service; rewardedAds: rewarded; basicAds: basic }
    RewardedAds { id: rewarded; service: adverts.service; adsPanel: advertWait }
    BasicAds { id: basic; service: adverts.service }
}
