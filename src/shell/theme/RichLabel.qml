import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// Wrapping text in which <color> marks, and nothing else, are styling.
Item {
    id: rich

    property string text
    property alias color: label.color
    property alias font: label.font
    property alias wrapMode: label.wrapMode
    property alias horizontalAlignment: label.horizontalAlignment
    property alias verticalAlignment: label.verticalAlignment

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Paragraph {
        id: label
        anchors.fill: parent
        elide: Text.ElideNone
        textFormat: Text.StyledText
        text: ColorMarks.toStyledText(rich.text)
    }
}
