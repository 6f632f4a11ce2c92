pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// Light and sparks round a pocket pair, with its name.
Item {
    id: effect

    property alias title: name.text
    property real progress

    anchors.centerIn: parent
    visible: false
    opacity: Math.min(1, 8 * progress, 4 * (1 - progress))

    NumberAnimation on progress { running: effect.visible; from: 0; to: 1; duration: 3500 }

    Repeater {
        model: effect.visible ? 10 : 0

        Picture {
            required property int index
            readonly property real angle: (index / 10 + effect.progress / 3) * 2 * Math.PI

            x: 165 * Math.cos(angle) - width / 2
            y: 110 * Math.sin(angle) - height / 2
            width: 56
            height: 56
            scale: 0.4 + 0.6 * Math.abs(Math.sin(index * 1.7 + effect.progress * 12))
            sprite: "fx/spark"
        }
    }
    Picture {
        x: -width / 2
        y: -160
        width: 290
        height: 68
        sprite: "fx/ribbon"

        Label { id: name; anchors.centerIn: parent; anchors.verticalCenterOffset: -5; font.pixelSize: 22; font.bold: true }
    }
}
