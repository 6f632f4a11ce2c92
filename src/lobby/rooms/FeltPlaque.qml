import QtQuick
import Cardroom.Shell

// A dark plaque at the middle of a small table, over the felt's own lettering, for what the card says there.
Rectangle {
    default property alias content: column.data

    anchors.centerIn: parent
    width: parent.width * 0.5
    height: column.height + 16
    radius: height / 2
    color: Qt.alpha(Theme.night, 0.7)

    Column { id: column; anchors.centerIn: parent; width: parent.width }
}
