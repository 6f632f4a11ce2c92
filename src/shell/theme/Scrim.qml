import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// Dims and covers the screen behind a window. It reaches past its parent, which may be sliding.
Rectangle {
    id: scrim

    // What takes the keys while the scrim is shown: the window and its components.
    property alias box: cover.box

    anchors.fill: parent
    anchors.margins: -200
    color: Theme.scrim

    ScreenCover { id: cover; anchors.fill: parent; box: scrim.parent }
}
