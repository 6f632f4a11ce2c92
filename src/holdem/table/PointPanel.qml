import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The user's points at a cash table.
Pill {
    width: points.width + 92
    height: 60
    visible: false
    border.color: Theme.line
    border.width: 2

    Picture { x: 10; y: 8; width: 44; height: 44; sprite: "fx/star" }
    Label { id: points; objectName: "TextPnt"; x: 64; height: parent.height; font.pixelSize: 28; font.bold: true }
}
