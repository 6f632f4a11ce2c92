import QtQuick
import Cardroom.Shell

// Covers the screen until it is touched. A browser allows sound and wake locks only after a touch.
Clickable {
    id: prompt

    property string iconName

    anchors.fill: parent
    visible: false
    background: Rectangle { color: Theme.scrim }

    Column {
        anchors.centerIn: parent
        spacing: Theme.padding

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: prompt.iconName; size: 160; color: Theme.gold }
        Heading { text: prompt.text }
    }
}
