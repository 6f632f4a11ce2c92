pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The server's questions, and what is shown while the opponent answers one.
Area {
    id: box

    component Waiting: Item {
        property alias text: label.text

        anchors.fill: parent

        TableWindow {
            height: 120

            Icon { x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; size: 52; name: "clock"; color: Theme.gold }
            BoldLabel { id: label; anchors { fill: parent; leftMargin: 110; rightMargin: Theme.padding } }
        }
    }
    component FloorChoice: Clickable {
        id: choice

        property alias sprite: face.sprite

        width: 170
        height: 272

        Picture { anchors { fill: parent; margins: -34 } sprite: "matgo/glow"; opacity: choice.hovered ? 1 : 0.5 }
        CardFace { id: face; anchors.fill: parent }
    }

    objectName: "MessageBox"

    KMessageBox { id: ctrl }

    Waiting { objectName: "ChongTongWaiting"; text: "상대가 총통을 선택하고 있습니다" }
    Waiting { objectName: "SelectPaeWaiting"; text: "상대가 먹을 패를 고르고 있습니다" }
    Waiting { objectName: "SelectGukjinWaiting"; text: "상대가 국진의 자리를 고르고 있습니다" }
    Waiting { objectName: "SelectGoStopWaiting"; text: "상대가 고 / 스톱을 고민하고 있습니다" }
    Waiting { objectName: "SelectShakeWaiting"; text: "상대가 흔들기를 고민하고 있습니다" }

    QuestionWindow {
        objectName: "ShakeDone"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -100; width: 460; height: 230; sprite: "matgo/banner_shake" }
        NumberedCards {
            id: shaken
            objectName: "Cards"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            count: 3

            SequentialAnimation on rotation {
                running: shaken.visible
                loops: 4
                alwaysRunToEnd: true

                NumberAnimation { to: 5; duration: 60 }
                NumberAnimation { to: -5; duration: 120 }
                NumberAnimation { to: 0; duration: 60 }
            }
        }
    }
    QuestionWindow {
        objectName: "ChongTong"
        title: "총통입니다! 여기서 끝낼까요?"
        first: "총통 승리"
        second: "계속하기"
        onAnswered: button => ctrl.PressChongTongOK(button)

        NumberedCards { objectName: "Cards"; anchors.centerIn: parent; count: 4 }
    }
    QuestionWindow {
        objectName: "SelectPae"
        title: "먹을 패를 고르세요"

        CardFace { objectName: "My"; x: 70; anchors.verticalCenter: parent.verticalCenter }
        Icon { x: 216; anchors.verticalCenter: parent.verticalCenter; size: 64; name: "forward"; color: Theme.gold }
        Row {
            objectName: "Cards"
            x: 330
            anchors.verticalCenter: parent.verticalCenter
            spacing: 56

            FloorChoice { objectName: "1"; onClicked: ctrl.PressSelectPae(0) }
            FloorChoice { objectName: "2"; onClicked: ctrl.PressSelectPae(1) }
        }
    }
    QuestionWindow {
        objectName: "SelectGukjin"
        title: "국진을 어디에 둘까요?"
        first: "피로"
        second: "열끗으로"
        firstColor: Theme.blue
        secondColor: Theme.green
        onAnswered: button => ctrl.PressSelectGukjin(button)

        CardFace { anchors.centerIn: parent; sprite: "matgo_cards/32" }
    }
    QuestionWindow {
        objectName: "SelectGoStop"
        title: "고 하시겠습니까?"
        first: "고"
        second: "스톱"
        firstColor: Theme.red
        secondColor: Theme.blue
        onAnswered: button => ctrl.PressSelectGoStop(button)

        Picture { anchors.centerIn: parent; width: 340; height: 340; sprite: "matgo/fx_rays"; opacity: 0.6 }
        BoldLabel { objectName: "TextCount"; anchors.fill: parent; font.pixelSize: 120; color: Theme.gold }
    }
    QuestionWindow {
        objectName: "SelectShake"
        title: "흔드시겠습니까?"
        first: "흔들기"
        second: "그냥 내기"
        onAnswered: button => ctrl.PressSelectShake(button)

        NumberedCards { objectName: "Cards"; anchors.centerIn: parent; count: 3 }
    }
    QuestionWindow {
        objectName: "SelectRematch"
        title: "한 판 더 하시겠습니까?"
        first: "한 판 더"
        second: "나가기"
        onAnswered: button => ctrl.PressSelectRematch(button)

        Picture { anchors.fill: parent; sprite: "games/matgo" }
    }
    QuestionWindow {
        objectName: "SelectOut"
        title: "방에서 나가시겠습니까?"
        first: "나가기"
        second: "계속하기"
        onAnswered: button => ctrl.PressSelectSelectOut(button)

        Picture { anchors { fill: parent; margins: 24 } sprite: "matgo/mark_exit" }
    }

    TimerBar { anchors { centerIn: parent; verticalCenterOffset: MatgoTheme.windowHeight / 2 - 26 } length: 690 }
}
