import QtQuick
import Cardroom.Shell

// The dark, see-through ground of a text that lies over the table.
Rectangle {
    color: Qt.alpha(Theme.night, 0.8)
    radius: Theme.radius
    border.color: Theme.line
    border.width: 2
}
