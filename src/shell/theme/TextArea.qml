import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

// A field of several lines. It grows with its text, so a long one belongs in a ScrollList.
T.TextArea {
    id: area

    implicitWidth: 480
    implicitHeight: contentHeight + 2 * padding
    padding: 24
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    color: Theme.text
    selectionColor: Theme.blue
    selectByMouse: true
    font.family: Theme.font
    font.pixelSize: Theme.bodyText

    background: FieldFace {
        focused: area.activeFocus

        Paragraph {
            anchors.fill: parent
            anchors.margins: area.padding
            visible: !area.length && !area.preeditText
            text: area.placeholderText
            color: Theme.muted
            opacity: 0.7
        }
    }
}
