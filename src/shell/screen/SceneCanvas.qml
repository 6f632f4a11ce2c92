import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// The root of a scene. It is about 1920 x 1080 units, and never less than `leastSize`.
ScreenCanvas {
    property alias inGame: scaling.inGame
    property alias camera: scaling.camera

    leastSize: Theme.portrait ? Qt.size(1040, 1800) : Qt.size(1840, 1020)

    AutoCanvasSetting { id: scaling }
}
