import QtQuick
import Cardroom.Holdem
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The whole Matgo table.
Item {
    id: table

    objectName: "Matgo"
    anchors.fill: parent

    Item {
        SpriteArrayEdit { packName: "Cards"; folderName: "matgo_cards" }
        SpriteArrayEdit { packName: "Mark"; folderName: "matgo_mark" }
        SpriteArrayEdit { packName: "CardMark"; folderName: "matgo_card_mark" }
        SoundArrayEdit { packName: "Sounds"; folderName: "matgo" }
        SoundArrayEdit { packName: "Sounds2"; folderName: "matgo_chimes" }
        KSoundMgr {}
    }
    KTableCtrl { id: ctrl; mainMenu: menu.ctrl; chat: chat.ctrl; cpuGameButton: cpuButton }
    KMatgoServer { id: server; startButton: startButton; debugFloor: refereeView.floorRoot; debugDec: refereeView.deckRoot }
    MatgoLayout { id: layout; width: table.width; height: table.height }

    Picture { anchors.fill: parent; sprite: "matgo/mat"; fillMode: Picture.Stretch }

    Item {
        anchors.fill: parent
        visible: !recorder.replaying

        MissionPanel { area: layout.mission }
        Area {
            objectName: "Tools"
            area: layout.tools

            component Tool: Button {
                width: 211
                height: 84
                color: Theme.raised
                font.pixelSize: Theme.smallText
            }

            Tool { id: zoomButton; objectName: "ButtonZoom"; sprite: "matgo/icon_zoom"; text: "먹은 패"; onClicked: zoom.ctrl.WindowOpen() }
            Tool {
                objectName: "ButtonRecord"
                anchors.right: parent.right
                sprite: "icons/history"
                text: "기보 저장"
                visible: !ctrl.direct
                onClicked: recorder.ctrl.WindowOpen()
            }
            Tool {
                objectName: "ButtonDebug"
                anchors.right: parent.right
                sprite: "icons/eye"
                text: "디버그"
                visible: ctrl.direct
                onClicked: refereeView.visible = !refereeView.visible
            }
        }

        MatgoSeat { id: opponent; index: 1; layout: layout }
        MatgoSeat { id: own; index: 0; layout: layout }
        TableFloor { layout: layout; players: [own, opponent] }

        Area {
            area: layout.floor

            component Invitation: PrimaryButton {
                anchors.centerIn: parent
                width: 600
                height: 132
                spriteSize: 84
                font.pixelSize: Theme.titleText
                visible: false
            }

            Invitation { id: startButton; objectName: "ButtonStart"; sprite: "icons/play"; text: "게임 시작"; onClicked: server.PressGameStart() }
            Invitation { id: cpuButton; objectName: "ButtonCpuGame"; sprite: "matgo/icon_cpu"; text: "컴퓨터와 대결"; onClicked: ctrl.PressCpuGameStart() }
            RefereeView { id: refereeView }
        }
        MatgoBanners { area: layout.floor }
        FirstPickWindow { area: layout.floor; zoomButton: zoomButton }
        ZoomWindow { id: zoom }
        MatgoQuestions { area: layout.floor }
        ResultWindow { area: layout.floor }

        // Over every window but the zoom panel, which leaves no room for them.
        Item {
            anchors.fill: parent
            z: zoom.panel.visible ? -1 : 0

            TableChat { id: chat; emoticons: false; visible: !ctrl.direct }
            TableMenu { id: menu; topUp: false; titleWidth: 390 }
        }
    }
    ReplayWindow { id: recorder }
}
