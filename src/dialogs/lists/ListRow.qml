import QtQuick
import Cardroom.Shell

// A row of a ListTable, holding ListCells. One that `opens` something lights up under the pointer.
Clickable {
    id: row

    property ListTable table
    property bool opens: false

    width: table?.content.width ?? 0
    height: 84

    background: Rectangle {
        radius: Theme.radius * 0.75
        color: row.opens && (row.down || row.hovered) ? Theme.control : Theme.raised
    }
}
