pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The stored Matgo games, for the lobby.
DialogFrame {
    readonly property alias ctrl: ctrl

    objectName: "MatgoReplayList"
    title: "맞고 기보"
    icon: "history"
    windowWidth: 1100
    onCloseClicked: ctrl.PressLobby()

    KMatgoDebugList {
        id: ctrl
        root: list.content
        itemPref: Component {
            Item {
                width: list.cellWidth
                height: 96

                Button {
                    objectName: "Button"
                    anchors.fill: parent
                    color: Theme.raised

                    Label { objectName: "Text"; x: 96; width: parent.width - x - 340; height: parent.height; font.bold: true }
                }
                Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "play"; color: Theme.gold }
                Label {
                    objectName: "DateText"
                    anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    width: 300
                    horizontalAlignment: Text.AlignRight
                    color: Theme.muted
                    font.pixelSize: Theme.smallText
                }
            }
        }
    }

    ScrollList { id: list; anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: list.content.visibleChildren.length === 0

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 240; sprite: "games/matgo" }
        BoldLabel { width: 800; text: "저장된 기보가 없습니다"; color: Theme.muted }
    }
}
