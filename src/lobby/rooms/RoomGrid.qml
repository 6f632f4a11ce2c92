import QtQuick
import Cardroom.Shell

// The scrolling cards of a room list, and what it says when there are none.
Item {
    id: grid

    property bool empty
    // The share of the way from top to bottom that one notch of the wheel scrolls.
    readonly property real wheelStep: 0.05
    readonly property alias content: list.content
    readonly property alias cellWidth: list.cellWidth

    ScrollList {
        id: list
        anchors.fill: parent
        anchors.rightMargin: -10
        columns: Theme.portrait ? 1 : Math.max(1, Math.floor(width / 660))
        spacing: 14
    }
    MouseArea {
        anchors.fill: list
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const notches = wheel.angleDelta.y / 120;
            const range = Math.max(0, list.contentHeight - list.height);
            const wanted = list.contentY - notches * grid.wheelStep * range;
            list.contentY = Math.max(0, Math.min(range, wanted));
        }
    }
    Column {
        anchors.centerIn: parent
        visible: grid.empty
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cards"; size: 120; color: Theme.line }
        Label { text: "열려 있는 방이 없습니다"; color: Theme.muted }
    }
}
