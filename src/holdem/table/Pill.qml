import QtQuick
import Cardroom.Shell

// A dark plate behind a short text on the felt.
Rectangle {
    height: 40
    radius: height / 2
    color: Qt.alpha(Theme.night, 0.8)
}
