import QtQuick
import Cardroom.Platform

// A banner that slams in and fades again well before it is closed, so that it does not hide the next move.
Item {
    id: banner

    property alias sprite: backdrop.sprite

    anchors.centerIn: parent
    width: 720
    height: 360
    visible: false

    Picture { id: rays; anchors.centerIn: parent; width: 640; height: 640; sprite: "matgo/fx_rays" }
    Picture { id: backdrop; anchors.fill: parent }

    ParallelAnimation {
        running: banner.visible

        NumberAnimation { target: banner; property: "scale"; from: 0.3; to: 1; duration: 280; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 40; duration: 1600 }
        SequentialAnimation {
            NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: 100 }
            PauseAnimation { duration: 1200 }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 300 }
        }
    }
}
