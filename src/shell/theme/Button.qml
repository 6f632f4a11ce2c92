import QtQuick
import QtQuick.Templates as T
import Cardroom.Platform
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

    contentItem: Item {
        Picture {
            id: picture
            readonly property real room: !button.sprite ? 0 : width + (button.text ? button.spacing : 0)

            anchors.verticalCenter: parent.verticalCenter
            x: (parent.width - room - label.contentWidth) / 2
            width: button.spriteSize
            height: button.spriteSize
            sprite: button.sprite
            color: button.sprite.startsWith("icons/") ? button.textColor : "white"
        }
        Label {
            id: label
            anchors.fill: parent
            anchors.leftMargin: picture.room
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            color: button.textColor
            font: button.font
        }
    }
}
