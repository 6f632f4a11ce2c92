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
        id: conversion

        property alias card: card
        property alias input: input
        property alias title: card.title
        property alias sprite: card.sprite
        property alias icon: input.icon
        property alias action: button.text

        signal asked

        spacing: 12

        BalanceCard { id: card; objectName: "Balance"; Layout.fillWidth: true }
        AmountField { id: input; objectName: "Amount"; Layout.fillWidth: true }
        PrimaryButton { id: button; objectName: "Change"; Layout.fillWidth: true; sprite: "icons/swap"; onClicked: conversion.asked() }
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
                action: "포인트로 전환"
                onAsked: dialog.PressChange("m2p")
            }
            Conversion {
                id: toMoney
                objectName: "ToMoney"
                title: "보유 포인트"
                sprite: "fx/star"
                icon: "star"
                action: "머니로 전환"
                onAsked: dialog.PressChange("p2m")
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
