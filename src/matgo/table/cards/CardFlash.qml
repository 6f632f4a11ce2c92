pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Platform

// A card effect: a picture that grows and fades once and then removes itself.
Item {
    id: flash

    property alias sprite: picture.sprite
    property real size: 200
    property int milliseconds: 400
    property real fromScale: 0.4
    // How far it turns meanwhile.
    property real turn: 0
    // The picture stays whole for this share of the time.
    property real hold: 0.3

    objectName: "Effect"

    KEffect { seconds: flash.milliseconds / 1000 }

    Picture { id: picture; anchors.centerIn: parent; width: flash.size; height: flash.size }

    ParallelAnimation {
        running: true

        NumberAnimation {
            target: picture
            property: "scale"
            from: flash.fromScale
            to: 1
            duration: Math.min(flash.milliseconds, 400)
            easing.type: Easing.OutBack
        }
        NumberAnimation { target: picture; property: "rotation"; to: flash.turn; duration: flash.milliseconds }
        SequentialAnimation {
            PauseAnimation { duration: flash.milliseconds * flash.hold }
            NumberAnimation { target: picture; property: "opacity"; to: 0; duration: flash.milliseconds * (1 - flash.hold) }
        }
    }
}
