import QtQuick
import Cardroom.Shell

Item {
    readonly property alias fadePanel: fadePanel

    anchors.fill: parent

    FadePanel { id: fadePanel }

    Rectangle {
        objectName: "Curtain"
        anchors.fill: parent
        color: "black"
        visible: false

        InputBlocker {}
    }
}
