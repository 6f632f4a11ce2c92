import QtQuick
import Cardroom.Shell

// Asks an operator for the nickname of the player to put out.
DialogFrame {
    id: frame

    readonly property alias field: field
    property alias hint: hint.text

    signal confirmed

    icon: "kick"
    windowWidth: 860
    windowHeight: 476

    Column {
        width: parent.width
        spacing: Theme.gap

        Paragraph { id: hint; width: parent.width; height: 84; color: Theme.muted; font.pixelSize: Theme.smallText }
        TextField {
            id: field
            objectName: "Name"
            width: parent.width
            icon: "user"
            placeholderText: "닉네임"
            onVisibleChanged: focus = visible
            onAccepted: frame.confirmed()
        }
        Button { objectName: "Out"; width: parent.width; color: Theme.red; text: "내보내기"; onClicked: frame.confirmed() }
    }
}
