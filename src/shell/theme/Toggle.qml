import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

T.CheckBox {
    id: toggle

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: 72
    leftPadding: indicator.width + 16
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    font.family: Theme.font
    font.pixelSize: Theme.bodyText

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        width: 52
        height: 52
        radius: 12
        color: toggle.checked ? Theme.gold : Theme.night
        border.color: toggle.checked ? Theme.gold : Theme.muted
        border.width: 2

        Icon { anchors.centerIn: parent; name: "check"; size: 40; color: Theme.ink; visible: toggle.checked }
    }

    contentItem: Label { text: toggle.text; font: toggle.font }
}
