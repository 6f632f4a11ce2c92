import QtQuick
import QtQuick.Layouts
import Cardroom.Shell

// What a stand-in shows where the device would show its own screen. It says that it is a stand-in.
Item {
    id: sheet

    default property alias content: column.data
    property alias title: title.text
    property alias note: note.text

    anchors.fill: parent

    children: [
        Scrim {},
        Surface {
            anchors.centerIn: parent
            width: 820
            height: column.height + 2 * Theme.padding
            border.color: Theme.blue

            ColumnLayout {
                id: column
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap

                Heading { id: title; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
                Paragraph { id: note; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
            }
        }
    ]
}
