import QtQuick
import Cardroom.Shell

// A centred line that has to be read at a glance.
Label {
    horizontalAlignment: Text.AlignHCenter
    font.bold: true
}
