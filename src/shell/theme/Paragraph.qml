import QtQuick
import Cardroom.Shell

// Plain text that wraps.
Label {
    verticalAlignment: Text.AlignTop
    fontSizeMode: Text.FixedSize
    wrapMode: Text.Wrap
}
