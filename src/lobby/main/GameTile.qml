import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// A selector button: a game's illustration with its name beside it, or in portrait below it.
Clickable {
    id: tile

    property alias sprite: picture.sprite
    property color tone
    property size size

    width: size.width
    height: size.height

    background: Rectangle {
        radius: Theme.radius * 1.25
        border.color: Qt.alpha(tile.tone, 0.45)
        border.width: 2
        gradient: Gradient {
            orientation: Theme.portrait ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: Qt.darker(tile.tone, check.visible ? 1.3 : tile.hovered ? 2.1 : 2.8) }
            GradientStop { position: 1; color: check.visible ? Qt.darker(tile.tone, 2.6) : Theme.surface }
        }
    }

    Picture {
        id: picture
        objectName: "Art"
        x: Theme.portrait ? (tile.width - width) / 2 : 8
        y: Theme.portrait ? 10 : (tile.height - height) / 2
        width: Theme.portrait ? tile.width - 8 : 176
        // In portrait the art stops above the name, however wide the tile grows.
        height: Math.min(width * 0.75, Theme.portrait ? name.y - y : tile.height)
        scale: tile.down ? 0.94 : 1
    }
    Label {
        id: name
        objectName: "Name"
        x: Theme.portrait ? 10 : picture.x + picture.width + 8
        y: Theme.portrait ? tile.height - height - 8 : 0
        width: tile.width - x - 10
        height: Theme.portrait ? 56 : tile.height
        horizontalAlignment: Theme.portrait ? Text.AlignHCenter : Text.AlignLeft
        text: tile.text
        font.pixelSize: Theme.portrait ? Theme.bodyText : Theme.largeText
        font.bold: true
    }
    Rectangle {
        id: check
        objectName: "Check"
        anchors.fill: parent
        visible: false
        radius: Theme.radius * 1.25
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
    }
}
