pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

GameWindow {
    property alias openButtonLink: window.openButtonLink
    property alias buyin: window.buyin
    property alias passwordWindow: window.passwordWindow

    WindowHoldem { id: window; itemPref: pointRated ? pointCard : defaultCard; root: grid.content; tabButton: filter.tabs }

    Component { id: defaultCard; DefaultRoomCard { width: grid.cellWidth } }
    Component { id: pointCard; PointRoomCard { width: grid.cellWidth } }

    TabRow { id: filter; objectName: "Tabs"; width: parent.width; titles: ["전체", "홀덤", "오마하", "6Plus"] }
    RoomGrid { id: grid; anchors.fill: parent; anchors.topMargin: filter.height + 16; empty: window.empty }
}
