pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow behind the item that it is declared in.
Item {
    id: shadow

    // How far the edge is blurred, and how far the shadow falls down and to the right.
    property real shadowSize: 4
    property real shadowDistance: 4
    property real radius: 8

    x: shadowDistance * 0.5
    y: shadowDistance * 0.8
    z: -1
    width: parent.width
    height: parent.height

    Repeater {
        model: 5

        Rectangle {
            required property int index
            readonly property real spread: shadow.shadowSize * (index - 1) / 4

            anchors.fill: parent
            anchors.margins: -spread
            radius: Math.max(shadow.radius + spread, 0)
            color: "#1c000000"
        }
    }
}
