pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// The recorder. At a table its "Panel" offers to store the log; in a replay it holds the step buttons, over the
// "Window" that shows the frame.
Item {
    id: recorder

    readonly property alias ctrl: ctrl
    readonly property alias replaying: ctrl.replaying

    readonly property real margin: 16
    readonly property real barHeight: 120
    readonly property int pileLines: Theme.portrait ? 2 : 1

    // A seat's piles and, on their outer side, its hand.
    component SeatView: Item {
        id: seat

        required property int lines
        required property bool own
        property alias caption: label.text

        height: (lines + 1) * 120 - 8

        PileSet { area: Qt.rect(0, seat.own ? 0 : 120, seat.width, seat.lines * 120 - 8); lines: seat.lines }
        // Upright there is room for a ten-card hand whose cards do not hide each other's months.
        Pile { id: hand; anchors.horizontalCenter: parent.horizontalCenter; y: seat.own ? seat.height - height : 0; width: Theme.portrait ? 700 : 530; height: 112; rowNames: ["My"] }
        BoldLabel { id: label; anchors { right: hand.left; rightMargin: 12; verticalCenter: hand.verticalCenter } width: 170; color: MatgoTheme.matText }
    }
    component StepButton: Button {
        required property int step

        width: 150
    }

    objectName: "Recorder"
    anchors.fill: parent

    KMatgoDebug { id: ctrl; cardPref: Component { CardFace {} } }

    Item {
        id: window
        objectName: "Window"
        anchors { fill: parent; margins: recorder.margin; bottomMargin: recorder.barHeight }
        visible: false

        SeatView { id: opponent; objectName: "2"; y: Theme.portrait ? 110 : 0; width: window.width; lines: recorder.pileLines; own: false; caption: "상대" }
        SeatView { id: own; objectName: "1"; y: window.height - height; width: window.width; lines: recorder.pileLines; own: true; caption: "나" }
        FloorGrid {
            id: floor
            objectName: "Floor"
            area: Qt.rect(0, opponent.y + opponent.height, window.width, own.y - opponent.y - opponent.height)

            CardFace { anchors { centerIn: parent; horizontalCenterOffset: -6 } scale: 0.8 }
            Repeater {
                model: 12

                CardRow {
                    required property int index

                    objectName: index
                    x: floor.placeOf(index).x
                    y: floor.placeOf(index).y
                    step: MatgoTheme.floorStep
                }
            }
        }
        Label {
            objectName: "TextStatus"
            anchors.right: parent.right
            width: 560
            height: 96
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.largeText
            font.bold: true
            color: Theme.gold
        }
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: recorder.margin }
            spacing: 12
            visible: recorder.replaying

            StepButton { objectName: "Back10"; step: -10; text: "-10"; onClicked: ctrl.PressFrame(step) }
            StepButton { objectName: "Back"; step: -1; sprite: "icons/left"; onClicked: ctrl.PressFrame(step) }
            BoldLabel { objectName: "TextFrame"; width: 220; height: Theme.controlHeight; text: `${ctrl.offset + 1} / ${ctrl.frameCount}` }
            StepButton { objectName: "Next"; step: 1; sprite: "icons/right"; color: Theme.gold; onClicked: ctrl.PressFrame(step) }
            StepButton { objectName: "Next10"; step: 10; text: "+10"; onClicked: ctrl.PressFrame(step) }
        }

        Item {
            anchors.fill: parent
            visible: !recorder.replaying

            Scrim {}
            TableWindow {
                objectName: ""
                // Room for a third line, which the Mongolian note takes.
                height: Math.max(360, note.implicitHeight + 250)
                title: "기보 저장"
                visible: true

                Paragraph {
                    id: note
                    anchors { fill: parent; margins: Theme.padding; topMargin: 90; bottomMargin: 140 }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "이 방에서 친 게임을 저장합니다. 로비의 맞고 기보에서 다시 볼 수 있습니다."
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
                    spacing: 30

                    PrimaryButton {
                        objectName: "ButtonUpload"
                        text: "저장"
                        onClicked: {
                            ctrl.PressUpload();
                            ctrl.WindowClose();
                        }
                    }
                    Button { objectName: "ButtonClose"; text: "닫기"; onClicked: ctrl.WindowClose() }
                }
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: ctrl.unreadable

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 120; name: "warning"; color: Theme.gold }
        BoldLabel { width: 900; text: "기보를 불러올 수 없습니다"; font.pixelSize: Theme.largeText }
    }
    Button {
        objectName: "ButtonLobby"
        x: Theme.gap
        y: Theme.gap
        sprite: "icons/back"
        text: "로비로"
        visible: recorder.replaying
        onClicked: ctrl.PressLobby()
    }
}
