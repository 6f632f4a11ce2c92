import QtQuick
import Cardroom.Shell

// The ground of the header and of the dock, with a gold thread along the edge that faces the screen's middle.
Rectangle {
    id: bar

    property bool threadOnTop

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(Theme.surface, 0.95) }
        GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.95) }
    }

    Rectangle {
        y: bar.threadOnTop ? 0 : bar.height - height
        width: bar.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.line }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: Theme.line }
        }
    }
}
