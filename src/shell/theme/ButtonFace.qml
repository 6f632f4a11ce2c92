import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

// The lit ground of a button.
Rectangle {
    id: face

    required property T.AbstractButton button
    property color tone
    readonly property color lit: button.down ? Qt.darker(tone, 1.2) : button.hovered ? Qt.lighter(tone, 1.12) : tone

    radius: Theme.radius
    border.color: Qt.lighter(lit, 1.25)
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(face.lit, 1.12) }
        GradientStop { position: 1; color: Qt.darker(face.lit, 1.15) }
    }
}
