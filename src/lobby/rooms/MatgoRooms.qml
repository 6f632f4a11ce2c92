pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

GameWindow {
    property alias openButtonLink: window.openButtonLink
    property alias buyin: window.buyin

    WindowMatgo { id: window; root: grid.content; itemPref: Component { MatgoRoomCard { width: grid.cellWidth } } }

    RoomGrid { id: grid; anchors.fill: parent; empty: window.empty }
}
