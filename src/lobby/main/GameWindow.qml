import QtQuick
import Cardroom.Shell

// A selector window: a holder that stays active, and in it "Panel", which is hidden while the window is closed.
// What is declared inside goes into the panel; components stay on the holder.
Item {
    default property alias content: body.data
    readonly property alias panel: panel

    anchors.fill: parent

    children: Surface {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        visible: false
        color: Qt.alpha(Theme.surface, 0.72)

        PanelTween { target: Qt.point(40, 0); timeScale: 6; fades: true }

        Item { id: body; anchors.fill: parent; anchors.margins: Theme.gap }
    }
}
