import QtQuick
import Cardroom.Shell

// A dialog: a holder that stays active, and in it "Panel", which is hidden while the dialog is closed. What is
// declared inside goes into the window's body, directly below "Panel"; components stay on the holder.
Item {
    id: frame

    default property alias content: body.data
    readonly property alias panel: panel
    property alias title: window.title
    property alias icon: window.icon
    property alias closable: window.closable
    // The window takes less where the screen is smaller.
    property real windowWidth: 1400
    property real windowHeight: 920

    signal closeClicked

    anchors.fill: parent

    children: Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        PanelTween { target: Qt.point(0, -80); timeScale: 6; fades: true }
        Scrim { box: frame }

        Item {
            anchors.centerIn: parent
            width: Math.min(frame.windowWidth, frame.width - 2 * Theme.gap)
            height: Math.min(frame.windowHeight, frame.height - 2 * Theme.gap)

            WindowFrame { id: window; onCloseClicked: frame.closeClicked() }
            Item {
                id: body
                anchors.fill: parent
                anchors.margins: Theme.padding
                anchors.topMargin: Theme.headerHeight + Theme.gap
            }
        }
    }
}
