import QtQuick
import Cardroom.Shell

// A board entry: its title above its scrolling text. What is declared inside follows the text.
FieldFace {
    default property alias more: body.rows
    readonly property alias titleText: title
    readonly property alias contentText: content
    readonly property alias scroller: body

    anchors.fill: parent
    anchors.bottomMargin: Theme.controlHeight + Theme.gap
    border.width: 0
    onVisibleChanged: body.contentY = 0

    children: [
        Paragraph {
            id: title
            objectName: "TextSubject"
            x: Theme.padding
            y: 28
            width: parent.width - 2 * x
            maximumLineCount: 2
            color: Theme.gold
            font.pixelSize: Theme.largeText
            font.bold: true
        },
        Rectangle { id: rule; x: title.x; y: title.y + title.height + 24; width: title.width; height: 2; color: Theme.line },
        ScrollList {
            id: body
            anchors.top: rule.bottom
            anchors.left: rule.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.topMargin: 24
            anchors.rightMargin: 16
            anchors.bottomMargin: 24
            spacing: Theme.padding

            RichLabel { id: content; objectName: "TextContent"; width: parent.width }
        }
    ]
}
