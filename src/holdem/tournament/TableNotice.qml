import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// A line of news over the table. It takes no clicks.
TablePlate {
    id: notice

    property alias text: label.text
    property alias icon: icon.name
    property color tone: Theme.gold

    width: 800
    height: 100
    radius: height / 2
    border.color: tone
    border.width: 3
    visible: false

    NumberAnimation on scale { running: notice.visible; from: 0.7; to: 1; duration: 250; easing.type: Easing.OutBack }

    Icon { id: icon; x: 36; anchors.verticalCenter: parent.verticalCenter; size: 52; color: notice.tone }
    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: 108; rightMargin: 60 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.largeText
        font.bold: true
    }
}
