pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// A scrolling list under column heads, with a note in its place while it has no rows. Rows go under `content`.
Item {
    id: table

    // Each is { title, share, align }: its share of the width (1 by default) and its alignment (centred by default).
    property var columns: []
    property alias emptyText: note.text
    property alias emptyIcon: note.icon
    readonly property alias content: list.content
    readonly property real inset: 16
    readonly property real shareWidth: (content.width - 2 * inset) / sharesBefore(columns.length)

    function sharesBefore(column: int): real {
        return columns.slice(0, column).reduce((sum, each) => sum + (each.share ?? 1), 0);
    }

    function columnX(column: int): real {
        return inset + sharesBefore(column) * shareWidth;
    }

    function columnWidth(column: int): real {
        return columnX(column + 1) - columnX(column);
    }

    Item {
        id: heads
        width: parent.width
        height: 56

        Repeater {
            model: table.columns.length

            ListCell {
                required property int index

                owner: table
                column: index
                text: table.columns[index].title ?? ""
                color: Theme.muted
                font.pixelSize: Theme.smallText
            }
        }
    }

    ScrollList {
        id: list
        objectName: "Rect"
        anchors.fill: parent
        anchors.topMargin: heads.height
        spacing: 8
        content.objectName: "Root"
    }

    EmptyNote { id: note; objectName: "Empty"; anchors.fill: list; visible: list.contentHeight === 0 }
}
