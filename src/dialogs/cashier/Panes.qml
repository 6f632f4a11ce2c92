import QtQuick
import QtQuick.Layouts
import Cardroom.Shell

// Two halves of a dialog: side by side, or in portrait one above the other.
GridLayout {
    anchors.fill: parent
    columns: Theme.portrait ? 1 : 2
    columnSpacing: Theme.padding
    rowSpacing: Theme.padding
}
