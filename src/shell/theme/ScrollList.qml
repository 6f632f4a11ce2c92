import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

// Scrolls a column of rows. Rows are declared inside it or made under `content`, and take `parent.width`.
Flickable {
    id: list

    default property alias rows: column.data
    readonly property alias content: column
    property alias spacing: column.spacing
    // Above 1 the rows stand in a grid and take `cellWidth`.
    property alias columns: column.columns
    readonly property real cellWidth: (column.width - (columns - 1) * spacing) / columns
    property alias color: ground.color

    // Scrolls just far enough to show that stretch of the content.
    function reveal(top: real, bottom: real) {
        contentY = Math.max(0, Math.min(top, Math.max(contentY, bottom - height)));
    }

    clip: true
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    children: Rectangle { id: ground; z: -1; width: list.width; height: list.height; color: "transparent" }

    flickableData: Grid {
        id: column
        objectName: "Content"
        width: list.width - 18
        columns: 1
        spacing: 12
    }

    T.ScrollBar.vertical: T.ScrollBar {
        implicitWidth: 10
        minimumSize: 0.1
        visible: size < 1
        background: Rectangle { radius: 5; color: Theme.night }
        contentItem: Rectangle { radius: 5; color: Theme.line }
    }
}
