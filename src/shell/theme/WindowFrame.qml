import QtQuick
import Cardroom.Shell

// The ground, title and close button of a window.
Surface {
    id: frame

    readonly property real headerHeight: Theme.headerHeight
    property alias title: title.text
    property alias icon: icon.name
    property alias closable: exit.visible

    signal closeClicked

    objectName: "Window"
    anchors.fill: parent

    Icon { id: icon; x: Theme.padding; y: (frame.headerHeight - size) / 2; size: 52; color: Theme.gold }
    Heading {
        id: title
        objectName: "TextTitle"
        x: Theme.padding + (icon.name ? icon.size + Theme.gap : 0)
        width: exit.x - x - Theme.gap
        height: frame.headerHeight
    }
    IconButton {
        id: exit
        objectName: "ButtonExit"
        x: parent.width - width - 24
        y: (frame.headerHeight - height) / 2
        implicitHeight: 80
        name: "close"
        color: Theme.raised
        onClicked: frame.closeClicked()
    }
    Rectangle { x: 2; y: frame.headerHeight; width: parent.width - 4; height: 2; color: Theme.line }
}
