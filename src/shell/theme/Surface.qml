import QtQuick
import Cardroom.Shell

// The ground of a window or a card.
Rectangle {
    color: Theme.surface
    radius: Theme.radius * 1.5
    border.color: Theme.line
    border.width: 2
}
