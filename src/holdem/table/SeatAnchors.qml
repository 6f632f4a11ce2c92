import QtQuick

// The places of the seats at one size of table.
Item {
    id: layout

    required property var places

    anchors.centerIn: parent

    Repeater {
        model: layout.places

        SeatAnchor {}
    }
}
