import QtQuick
import Cardroom.Shell

// The text of one column of a ListRow.
Label {
    // Not typed, because ListTable is itself made of cells.
    property var owner: parent?.table
    property int column

    x: owner?.columnX(column) ?? 0
    width: owner?.columnWidth(column) ?? 0
    height: parent?.height ?? 0
    leftPadding: 12
    rightPadding: 12
    horizontalAlignment: owner?.columns[column].align ?? Text.AlignHCenter
    font.pixelSize: Theme.bodyText - 2
}
