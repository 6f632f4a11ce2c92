import QtQuick
import Cardroom.Shell

// A word on a coloured pill.
Label {
    id: tag

    property color tone: Theme.control

    width: Math.min(implicitWidth, 220)
    height: 46
    leftPadding: 18
    rightPadding: 18
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.FixedSize
    color: Theme.textOn(tone)
    font.pixelSize: 24
    font.bold: true

    Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: tag.tone }
}
