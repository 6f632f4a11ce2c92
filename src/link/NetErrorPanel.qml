import QtQuick
import Cardroom.Shell

Item {
    id: holder

    signal reLoginClicked

    anchors.fill: parent

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        // Made the first time that the panel comes up, as most runs never need it.
        Loader {
            id: loader
            anchors.fill: parent
            active: false
            sourceComponent: NetErrorContent {}
            onVisibleChanged: if (visible) active = true
        }
        Connections {
            target: loader.item
            function onReLoginClicked() { holder.reLoginClicked(); }
        }
    }
}
