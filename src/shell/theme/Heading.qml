import QtQuick
import Cardroom.Shell

Label {
    font.pixelSize: Theme.titleText
    font.bold: true
}
