pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// Tabs of equal width, named "0", "1", ...
Row {
    id: row

    property list<string> titles
    readonly property alias tabs: tabs
    // The share of the body size at which the longest title still fits its tab, so that every tab is set alike.
    readonly property real fit: Math.min(1, ...Array.from(children, tab => tab.fit ?? 1))

    height: Theme.controlHeight
    spacing: 12

    TabButton { id: tabs; colors: [Theme.raised, Theme.gold] }
    FontMetrics { id: metrics; font.family: Theme.font; font.pixelSize: Theme.bodyText; font.bold: true }

    Repeater {
        model: row.titles

        Button {
            required property int index
            required property string modelData
            readonly property real fit: (width - leftPadding - rightPadding) / Math.max(1, metrics.advanceWidth(text))

            objectName: index
            width: (row.width + row.spacing) / row.titles.length - row.spacing
            height: row.height
            color: Theme.raised
            text: modelData
            font.pixelSize: Math.floor(Theme.bodyText * row.fit)
        }
    }
}
