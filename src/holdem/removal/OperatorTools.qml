pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// What an operator has at a table: the dialog that puts a player out.
Item {
    objectName: "Admin"
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "Removal" }
    ManagerMain {}

    DialogFrame {
        objectName: "OutUser"
        title: "테이블에서 내보내기"
        icon: "kick"
        windowWidth: 1000
        windowHeight: 680
        onCloseClicked: removal.PressClose()

        OutUserDlg { id: removal; playerButtons: Array.from({length: seats.count}, (_, index) => seats.itemAt(index)) }

        Caption { id: hint; width: parent.width; text: "내보낼 플레이어를 선택하세요" }
        Grid {
            id: grid
            objectName: "Seats"
            y: hint.height + Theme.gap
            width: parent.width
            columns: 3
            spacing: 12

            Repeater {
                id: seats
                model: 9

                Button {
                    required property int index

                    objectName: index
                    width: (grid.width - 2 * grid.spacing) / 3
                    height: 96
                    enabled: false
                    onClicked: removal.PressPlayer(index)

                    Label {
                        objectName: "Text"
                        anchors { fill: parent; margins: 16 }
                        horizontalAlignment: Text.AlignHCenter
                        font.bold: true
                    }
                }
            }
        }
        Button {
            objectName: "Renew"
            anchors.bottom: parent.bottom
            width: parent.width
            sprite: "icons/refresh"
            text: "새로고침"
            onClicked: removal.PressRenew()
        }
    }

    DialogFrame {
        objectName: "StopBossShot"
        title: "보스샷 중지"
        icon: "stop"
        windowWidth: 720
        windowHeight: 280
        onCloseClicked: bossShot.WindowClose()

        StopBossShot { id: bossShot }
        PrimaryButton { objectName: "Stop"; width: parent.width; text: "보스샷 중지"; onClicked: bossShot.PressStop() }
    }
}
