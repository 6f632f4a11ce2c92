import QtQuick
import Cardroom.Shell

// An icon on a coloured disc, with its name below.
Clickable {
    id: button

    property alias name: icon.name
    property color tone

    width: parent.cellWidth
    height: 124

    ButtonFace {
        x: (button.width - width) / 2
        y: 10
        width: 72
        height: 72
        radius: 36
        button: button
        tone: button.tone

        Icon { id: icon; anchors.centerIn: parent; size: 42; color: Theme.textOn(button.tone) }
    }
    Caption {
        x: 4
        y: 84
        width: button.width - 2 * x
        height: 36
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        color: button.hovered ? Theme.gold : Theme.text
        font.pixelSize: 24
    }
}
