import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// What a seat has bet on this street.
Pill {
    objectName: "BetMoney"
    width: amount.width + 62
    height: 38
    visible: false

    Picture { x: 5; y: 5; width: 28; height: 28; sprite: "chip/01" }
    Label {
        id: amount
        objectName: "Text"
        x: 42
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 28
        font.bold: true
    }
}
