pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

// The list of a board, and in `row` the template of its rows.
ListTable {
    id: board

    // The head of the answer column; a board without one has no such column.
    property string answerTitle
    readonly property Component row: Item {
        readonly property ListTable table: board

        width: button.width
        height: button.height

        ListRow {
            id: button
            objectName: "Button"
            table: board
            opens: true

            ListCell { id: title; objectName: "Text"; column: 0; leftPadding: 68; fontSizeMode: Text.FixedSize }
            Icon { x: title.x + 12; anchors.verticalCenter: parent.verticalCenter; name: board.emptyIcon; size: 36; color: Theme.gold }
        }
        ListCell { objectName: "RepText"; column: 1; color: ["완료", "дуусгах"].includes(text) ? Theme.green : Theme.muted }
        ListCell { objectName: "DateText"; column: 2; color: Theme.muted; font.pixelSize: Theme.smallText }
    }

    anchors.fill: parent
    columns: [
        { title: "제목", share: 7, align: Text.AlignLeft },
        { title: answerTitle, share: answerTitle ? 1.6 : 0 },
        { title: "날짜", share: 2.2, align: Text.AlignRight }
    ]
}
