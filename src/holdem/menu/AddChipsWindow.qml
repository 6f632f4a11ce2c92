import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

DialogFrame {
    readonly property alias ctrl: chips

    component LimitButton: Button {
        property alias amount: amount

        width: 240
        height: 76

        Caption {
            id: amount
            y: parent.height + 4
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "AddChips"
    title: "머니 추가"
    icon: "chip"
    windowWidth: 900
    windowHeight: 780
    onCloseClicked: chips.PressClose()

    AddChips {
        id: chips
        moneyText: money
        betText: chosen
        vText: [least.amount, most.amount]
        okButton: ok
        sliderCtrl: slider
    }

    Column {
        width: parent.width
        spacing: 16

        Item {
            width: parent.width
            height: 56

            Caption { width: parent.width / 2; height: parent.height; text: "보유 머니" }
            Label {
                id: money
                objectName: "Money"
                anchors.fill: parent
                anchors.leftMargin: parent.width / 2
                horizontalAlignment: Text.AlignRight
                font.bold: true
            }
        }
        FieldFace {
            width: parent.width
            height: 140

            Picture {
                x: Theme.gap
                width: 140
                height: parent.height
                sprite: "fx/coins_" + Math.round(5 * slider.position)
            }
            Heading {
                id: chosen
                objectName: "Amount"
                anchors { fill: parent; leftMargin: 180; rightMargin: Theme.padding }
                horizontalAlignment: Text.AlignRight
                color: Theme.gold
                font.pixelSize: 72
            }
        }
        Slider { id: slider; objectName: "Slider"; width: parent.width; onMoved: chips.PressSlider() }
        Row {
            spacing: parent.width - least.width - most.width

            LimitButton { id: least; objectName: "Min"; text: "최소"; onClicked: chips.PressMin() }
            LimitButton { id: most; objectName: "Max"; text: "최대"; onClicked: chips.PressMax() }
        }
    }

    PrimaryButton {
        id: ok
        objectName: "OK"
        anchors.bottom: parent.bottom
        width: parent.width
        text: "추가 신청"
        onClicked: chips.PressOK()
    }
}
