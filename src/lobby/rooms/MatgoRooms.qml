pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

GameWindow {
    id: rooms

    property alias openButtonLink: window.openButtonLink
    property alias buyin: window.buyin

    signal replaysClicked

    WindowMatgo { id: window; root: grid.content; itemPref: Component { MatgoRoomCard { width: grid.cellWidth } } }

    RoomGrid { id: grid; anchors.fill: parent; anchors.bottomMargin: replays.height + 12; empty: window.empty }
    Button {
        id: replays
        objectName: "ButtonReplays"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 340
        height: Theme.controlHeight
        sprite: "icons/history"
        text: "맞고 기보"
        onClicked: rooms.replaysClicked()
    }
}
