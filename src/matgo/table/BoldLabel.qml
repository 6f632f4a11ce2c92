import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// A centred line that has to be read at a glance.
Label {
    horizontalAlignment: Text.AlignHCenter
    font.bold: true
}
