import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// The count on the last card of a pile.
Item {
    Rectangle {
        anchors { right: parent.right; rightMargin: -38; verticalCenter: parent.verticalCenter; verticalCenterOffset: 16 }
        width: Math.max(count.implicitWidth + 16, height)
        height: 36
        radius: height / 2
        color: MatgoTheme.paper
        border.color: Theme.ink
        border.width: 2

        RichLabel {
            id: count
            objectName: "Text"
            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            color: Theme.ink
            font.pixelSize: 25
            font.bold: true
        }
    }
}
