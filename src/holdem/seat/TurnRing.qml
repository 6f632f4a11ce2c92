import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The turn timer: a ring that empties clockwise. Each half turns out of its own window.
Item {
    id: ring

    property alias ctrl: timer

    BaTimer { id: timer; barImg: ["seat/ring_calm", "seat/ring_late"]; timeText: seconds }

    Item {
        x: ring.width / 2
        width: ring.width / 2
        height: ring.height
        clip: true

        Picture { objectName: "Bar1"; x: -ring.width / 2; width: ring.width; height: ring.height; sprite: "seat/ring_calm" }
    }
    Item {
        objectName: "Bar2"
        width: ring.width / 2
        height: ring.height
        clip: true
        rotation: 180

        Picture { objectName: "Half"; x: -ring.width / 2; width: ring.width; height: ring.height; sprite: "seat/ring_calm" }
    }
    Label {
        id: seconds
        objectName: "Time"
        anchors.centerIn: parent
        font.pixelSize: ring.height * 0.36
        font.bold: true
        style: Text.Outline
        styleColor: Theme.night

        Rectangle {
            anchors.centerIn: parent
            z: -1
            width: ring.width * 0.78
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.night, 0.4)
        }
    }
}
