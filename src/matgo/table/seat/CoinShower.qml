pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform

// Coins that spring up once each time it is shown.
Item {
    id: shower

    property real progress: 1

    visible: false
    opacity: Math.min((1 - progress) * 4, 1)

    NumberAnimation { target: shower; property: "progress"; running: shower.visible; from: 0; to: 1; duration: 1300 }

    Repeater {
        model: 12

        Picture {
            required property int index
            readonly property real leap: 260 + (index * 47) % 160

            x: (index - 5.5) * 34 * shower.progress - width / 2
            y: shower.progress * (shower.progress * 420 - leap) - height / 2
            width: 56
            height: 56
            rotation: shower.progress * (index % 2 ? 300 : -300)
            sprite: "matgo/fx_coin"
        }
    }
}
