import QtQuick
import Cardroom.Shell

// Small, quiet text: column heads, hints, field names.
Label {
    color: Theme.muted
    font.pixelSize: Theme.smallText
}
