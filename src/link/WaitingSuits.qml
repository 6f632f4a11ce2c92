pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// The four suits lighting up in turn: the client is waiting for the server.
Row {
    id: suits

    property color color: Theme.gold
    property real phase

    spacing: 18

    NumberAnimation on phase { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: suits.visible }

    Repeater {
        model: ["spade", "heart", "club", "diamond"]

        Icon {
            required property int index
            required property string modelData
            readonly property real sinceLit: (suits.phase - index / 4 + 1) % 1

            name: modelData
            color: suits.color
            opacity: 1 - 0.8 * sinceLit
        }
    }
}
