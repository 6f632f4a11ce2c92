pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Cardroom.Holdem
import Cardroom.Shell

// The betting controls: a row for the amount over a row of decisions. `kind` says which of them there are.
Item {
    id: controls

    required property int kind
    // Larger, for fingers.
    property bool phone
    readonly property bool withBar: kind === BettingPanel.Base
    readonly property bool withSteps: kind === BettingPanel.Point
    readonly property bool withSlider: kind === BettingPanel.Velm2
    readonly property real gap: 10
    readonly property real amountHeight: phone ? 76 : 62
    readonly property real decisionWidth: (width - 2 * gap) / 3

    component Preset: Button {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
        horizontalPadding: 6
        radius: 14
        color: Theme.raised
        font.pixelSize: Theme.smallText
    }

    component Decision: ActionButton {
        property int place

        x: place * (controls.decisionWidth + controls.gap)
        y: controls.amountHeight + controls.gap
        width: controls.decisionWidth
        height: controls.height - y
    }

    height: amountHeight + gap + (phone ? 112 : 96)
    visible: false

    BettingElement {
        foldButton: fold
        checkButton: check
        callButton: call
        callMoney: call.amount
        raiseOpenButton: controls.withSlider ? null : raiseOpen
        raiseButton: controls.withSteps ? null : raise
        raiseMoney: controls.withSlider ? raise.amount : raiseOpen.amount
        betMoney: controls.withBar ? raiseBar.amount : stepAmount
        allinButton: allIn
        potButton: pot
        pot23Button: controls.withSlider ? null : mostOfPot
        pot12Button: halfPot
        pot13Button: controls.withSlider ? mostOfPot : thirdOfPot
        pot14Button: controls.withBar ? quarterPot : null
        plusButton: controls.withSlider ? null : controls.withBar ? raiseBar.plus : plus
        minusButton: controls.withSlider ? null : controls.withBar ? raiseBar.minus : minus
        slider: controls.withSlider ? slider : null
        raiseBack: controls.withBar ? raiseBar : null
        bar: controls.withBar ? raiseBar.bar : null
        chipRoot: raiseBar.chipRoot
        chipItemPref: raiseBar.chip
    }

    NumberAnimation on opacity { running: controls.visible; from: 0; to: 1; duration: 140 }

    RowLayout {
        width: controls.width
        height: controls.amountHeight
        spacing: 8
        enabled: controls.withSteps ? raiseOpen.enabled : raise.enabled

        Preset { id: quarterPot; objectName: "Pot14"; visible: controls.withBar; text: "1/4" }
        Preset { id: thirdOfPot; objectName: "Pot13"; visible: !controls.withSlider; text: "1/3" }
        Preset { id: halfPot; objectName: "Pot12"; text: "1/2" }
        Preset { id: mostOfPot; objectName: "Pot23"; text: "70%" }
        Preset { id: pot; objectName: "Pot"; text: "POT" }
        Preset { id: allIn; objectName: "Allin"; text: "MAX"; textColor: Theme.gold }

        Preset { id: minus; objectName: "Minus"; visible: controls.withSteps; sprite: "icons/minus"; spriteSize: 34 }
        Label {
            id: stepAmount
            objectName: "BetMoney"
            Layout.fillWidth: true
            Layout.preferredWidth: 170
            visible: controls.withSteps
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.bold: true
        }
        Preset { id: plus; objectName: "Plus"; visible: controls.withSteps; sprite: "icons/plus"; spriteSize: 34 }

        Slider {
            id: slider
            objectName: "Slider"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 380
            visible: controls.withSlider
        }
    }

    Decision { id: fold; objectName: "Fold"; place: 0; color: Qt.darker(Theme.red, 1.2); text: "폴드" }
    Decision { id: check; objectName: "Check"; place: 1; color: Qt.darker(Theme.blue, 1.15); text: "체크" }
    Decision { id: call; objectName: "Call"; place: 1; visible: false; color: Qt.darker(Theme.green, 1.1); text: "콜" }
    Decision { id: raiseOpen; objectName: "RaiseOpen"; place: 2; visible: !controls.withSlider; color: Theme.gold; text: "레이즈" }
    Decision {
        id: raise
        objectName: "Raise"
        place: 2
        visible: controls.withSlider
        color: Theme.gold
        text: controls.withBar ? "베팅하기" : "레이즈"
    }

    RaiseBar {
        id: raiseBar
        objectName: "RaiseBack"
        x: controls.width - width
        y: -height - controls.gap
        width: 250
        visible: false
    }
}
