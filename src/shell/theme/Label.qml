import QtQuick
import Cardroom.Shell

// One line of plain text. Given a width, it shrinks and at last elides to stay inside.
Text {
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodyText
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: font.pixelSize * 0.6
    elide: Text.ElideRight
}
