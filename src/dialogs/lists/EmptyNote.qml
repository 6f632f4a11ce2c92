import QtQuick
import Cardroom.Shell

// Stands in for a list without rows. It appears late, so that it does not flash while the list loads.
Item {
    id: note

    property alias text: label.text
    property string icon: "list"

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.gap

        NumberAnimation on opacity { running: note.visible; from: 0; to: 1; duration: 500; easing.type: Easing.InQuart }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: note.icon; size: 112; color: Theme.line }
        Label { id: label; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
    }
}
