import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

// A button with a text, a picture or both.
T.Button {
    id: button

    property color color: Theme.control
    property color textColor: Theme.textOn(color)
    property string sprite
    property real spriteSize: 44
    property real radius: Theme.radius

    implicitWidth: 280
    implicitHeight: Theme.controlHeight
    horizontalPadding: 16
    spacing: 12
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    font.family: Theme.font
    font.pixelSize: Theme.bodyText
    font.bold: true

    background: ButtonFace { button: button; tone: button.color; radius: button.radius }

    contentItem: ButtonContent {
        sprite: button.sprite
        spriteSize: button.spriteSize
        text: button.text
        spacing: button.spacing
        color: button.textColor
        font: button.font
    }
}
