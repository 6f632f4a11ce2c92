import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

T.TextField {
    id: field

    // The name of an icon at its left.
    property string icon

    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    leftPadding: icon ? 84 : 24
    rightPadding: 24
    verticalAlignment: TextInput.AlignVCenter
    color: readOnly ? Theme.muted : Theme.text
    selectionColor: Theme.blue
    selectByMouse: true
    font.family: Theme.font
    font.pixelSize: Theme.bodyText

    background: FieldFace {
        focused: field.activeFocus && !field.readOnly

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: field.icon; size: 40; color: Theme.muted }
        Label {
            anchors.fill: parent
            anchors.leftMargin: field.leftPadding
            anchors.rightMargin: field.rightPadding
            visible: !field.length && !field.preeditText
            horizontalAlignment: field.horizontalAlignment
            text: field.placeholderText
            color: Theme.muted
            opacity: 0.7
            font: field.font
        }
    }
}
