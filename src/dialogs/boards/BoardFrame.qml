import QtQuick
import Cardroom.Shell

// The one size of the boards' windows, so that a view covers its list exactly.
DialogFrame {
    windowWidth: 1300
    windowHeight: Theme.portrait ? 1400 : 960
}
