pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Dialogs
import Cardroom.Lobby

GameWindow {
    property alias openButtonLink: window.openButtonLink

    WindowSitAndGo { id: window; root: grid.content; itemPref: card }

    Component { id: card; SitAndGoCard { width: grid.cellWidth } }

    RoomGrid { id: grid; anchors.fill: parent }
    EmptyNote { anchors.fill: parent; visible: grid.content.height === 0; icon: "cards"; text: "열려 있는 방이 없습니다" }
}
