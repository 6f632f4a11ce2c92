import QtQuick
import Cardroom.Platform

Item {
    component Card: Picture {
        width: 66
        height: 92
    }

    width: parent?.width ?? 0
    height: 108

    Row {
        anchors.centerIn: parent
        spacing: Math.min(4, (parent.width - 3 * first.width) / 2)

        Card { id: first; objectName: "c1" }
        Card { objectName: "c2" }
        Card { objectName: "c3" }
    }
}
