pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// Tabs of equal width, named "0", "1", ...
Row {
    id: row

    property list<string> titles
    readonly property alias tabs: tabs

    height: Theme.controlHeight
    spacing: 12

    TabButton { id: tabs; colors: [Theme.raised, Theme.gold] }

    Repeater {
        model: row.titles

        Button {
            required property int index
            required property string modelData

            objectName: index
            width: (row.width + row.spacing) / row.titles.length - row.spacing
            height: row.height
            color: Theme.raised
            text: modelData
        }
    }
}
