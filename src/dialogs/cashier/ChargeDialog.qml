import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

BankFrame {
    id: frame
    objectName: "Charge"
    title: "머니 충전"
    icon: "deposit"
    windowHeight: Theme.portrait ? 1240 : 700
    dialog: charge
    sendButton.text: "충전 신청"
    sendButton.onClicked: charge.PressCharge()

    fields: TextField { id: depositor; objectName: "Depositor"; Layout.fillWidth: true; icon: "user"; placeholderText: "예금주" }

    ChargeDlg {
        id: charge
        depositInput: depositor
        moneyInput: frame.amount
        chargeButton: frame.sendButton
        chargeMsg: frame.notice
        toggles: frame.purses
        minimumCharge: 10000
    }
}
