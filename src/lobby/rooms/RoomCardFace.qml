import QtQuick
import Cardroom.Shell

// The ground of a room's card, all of which is its enter button.
Clickable {
    id: button

    anchors.fill: parent

    background: ButtonFace {
        button: button
        tone: Theme.raised
        border.color: button.hovered ? Theme.gold : Theme.line

        ButtonFace {
            x: parent.width - width - 18
            y: 18
            width: 112
            height: 54
            radius: 27
            button: button
            tone: Theme.gold

            Caption {
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                text: "입장"
                color: Theme.ink
                font.bold: true
            }
        }
    }
}
