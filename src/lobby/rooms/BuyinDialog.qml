import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    id: frame

    readonly property alias dialog: dialog
    readonly property bool matgo: dialog.game === Shared.Matgo

    title: "바이인"
    icon: "chip"
    windowWidth: 1040
    windowHeight: 900
    onCloseClicked: dialog.PressClose()

    WindowBuyin {
        id: dialog
        moneyText: moneyFact.value
        betText: amount
        infoText: [gameName, speedFact.value, blindsFact.value, ante]
        vText: [lowest, highest]
        sliderCtrl: slider
    }

    Surface {
        id: room
        width: parent.width
        height: 230
        color: Theme.raised

        Picture {
            id: picture
            x: 16
            y: 6
            width: 290
            height: 218
            sprite: frame.matgo ? "games/matgo" : ["games/holdem", "games/omaha"][dialog.game] ?? "games/shortdeck"
        }
        Column {
            x: picture.x + picture.width + 28
            anchors.verticalCenter: parent.verticalCenter
            width: room.width - x - 28
            spacing: 4

            Heading { visible: frame.matgo; text: "맞고"; color: Theme.gold }
            Row {
                visible: !frame.matgo
                spacing: Theme.gap

                Heading { id: gameName; objectName: "Game"; color: Theme.gold }
                Label { id: ante; objectName: "Ante"; height: gameName.height; color: Theme.muted }
            }
            RoomFact { id: blindsFact; titleWidth: 170; title: "블라인드"; value.objectName: "Blind" }
            RoomFact { id: speedFact; titleWidth: 170; visible: !frame.matgo; title: "속도"; value.objectName: "Speed" }
            RoomFact { id: moneyFact; titleWidth: 170; title: "보유 머니"; value.objectName: "Money" }
        }
    }

    FieldFace {
        id: amountBox
        anchors.horizontalCenter: parent.horizontalCenter
        y: room.height + 32
        width: 620
        height: 128
        radius: 64
        focused: true

        Picture { x: 22; y: 22; width: 84; height: 84; sprite: "fx/coin" }
        Heading {
            id: amount
            objectName: "Amount"
            anchors.fill: parent
            anchors.leftMargin: 116
            anchors.rightMargin: 60
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.pixelSize: 72
        }
    }

    Item {
        anchors.top: amountBox.bottom
        anchors.topMargin: 32
        width: parent.width

        Button { id: least; objectName: "Min"; width: 170; text: "최소"; onClicked: dialog.PressMin() }
        Slider {
            id: slider
            objectName: "Slider"
            x: least.width + Theme.gap
            width: parent.width - 2 * x
            onValueChanged: dialog.PressSlider()
        }
        Button { id: most; objectName: "Max"; x: parent.width - width; width: 170; text: "최대"; onClicked: dialog.PressMax() }
        Caption { id: lowest; objectName: "Lowest"; y: 96; width: least.width; horizontalAlignment: Text.AlignHCenter }
        Caption { id: highest; objectName: "Highest"; x: most.x; y: 96; width: most.width; horizontalAlignment: Text.AlignHCenter }
    }

    DialogButtons { okText: "입장"; onCancelled: dialog.PressClose(); onAccepted: dialog.PressOK() }
}
