import QtQuick
import Cardroom.Shell

// The text being typed and its buttons, in the middle of the room above the keyboard.
Surface {
    id: panel

    required property GLInputDlg dialog
    property bool multiLine: false
    property real keyboardHeight: 0

    x: (parent.width - width) / 2
    y: (parent.height - keyboardHeight - height) / 2
    width: Math.min(1400, parent.width - 2 * Theme.gap)
    height: entry.height + Theme.controlHeight + 2 * Theme.padding + Theme.gap
    visible: false

    Item {
        id: entry
        objectName: "GLInput"
        x: Theme.padding
        y: Theme.padding
        width: parent.width - 2 * Theme.padding
        height: panel.multiLine ? 260 : Theme.controlHeight
        clip: true

        GLKorInput { input: panel.multiLine ? lines : line }

        TextField { id: line; objectName: "Line_"; anchors.fill: parent; visible: !panel.multiLine; readOnly: true; color: Theme.text }
        TextArea {
            id: lines
            objectName: "Lines_"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            visible: panel.multiLine
            readOnly: true
        }
    }

    IconButton {
        objectName: "Ime"
        anchors.left: entry.left
        anchors.verticalCenter: answers.verticalCenter
        width: 260
        visible: panel.keyboardHeight === 0
        name: "globe"
        text: "한 / A"
        onClicked: panel.dialog.PressIme()
    }

    Row {
        id: answers
        anchors.right: entry.right
        anchors.top: entry.bottom
        anchors.topMargin: Theme.gap
        spacing: Theme.gap

        IconButton { objectName: "Close"; width: 180; name: "close"; onClicked: panel.dialog.WindowClose() }
        IconButton { objectName: "OK"; width: 180; name: "check"; color: Theme.gold; onClicked: panel.dialog.PressOK() }
    }
}
