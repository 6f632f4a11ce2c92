import QtQuick
import Cardroom.Shell

// Dims and blocks the screen behind a window. It reaches past its parent, which may be sliding.
Rectangle {
    anchors.fill: parent
    anchors.margins: -200
    color: Theme.scrim

    InputBlocker {}
}
