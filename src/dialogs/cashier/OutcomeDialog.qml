import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

BankFrame {
    id: frame

    component Field: TextField {
        Layout.fillWidth: true
        implicitWidth: 300
    }

    objectName: "Outcome"
    title: "머니 환전"
    icon: "withdraw"
    windowHeight: Theme.portrait ? 1440 : 900
    dialog: outcome
    sendButton.text: "환전 신청"
    sendButton.onClicked: outcome.PressCharge()

    fields: [
        Field { id: bank; objectName: "Bank"; icon: "bank"; placeholderText: "은행명" },
        Field { id: holder; objectName: "Holder"; icon: "user"; placeholderText: "예금주" },
        Field { id: account; objectName: "Account"; Layout.columnSpan: 2; icon: "wallet"; placeholderText: "계좌번호" },
        Field { id: phone; objectName: "Phone"; icon: "phone"; placeholderText: "전화번호" },
        ExchangePasswordField { id: password; Layout.fillWidth: true; implicitWidth: 300 }
    ]

    OutcomeDlg {
        id: outcome
        outMoneyInput: frame.amount
        bankInput: bank
        accountInput: account
        depositInput: holder
        phoneInput: phone
        passInput: password
        outcomButton: frame.sendButton
        moneyText: frame.moneyLabel
        casinoText: frame.casinoLabel
        outcomeMsg: frame.notice
        toggles: frame.purses
    }
}
