import QtQuick
import Cardroom.Shell

// Page buttons, named "0", "1", ... and labelled from 1.
Row {
    id: row

    property int pages: 5
    readonly property alias pager: pager

    spacing: 12

    BtPager { id: pager; pageTot: row.pages; colors: [Theme.raised, Theme.gold] }

    Repeater {
        model: row.pages

        Button {
            required property int index

            objectName: index
            width: Theme.controlHeight
            height: Theme.controlHeight
            text: index + 1
        }
    }
}
