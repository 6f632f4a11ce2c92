import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// One of the user's balances.
FieldFace {
    id: pill

    property alias sprite: picture.sprite
    property alias title: title.text
    readonly property alias amount: amount

    height: 88
    radius: height / 2

    Picture { id: picture; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Caption { id: title; x: 86; y: 8; width: pill.width - x - 28; font.pixelSize: 22 }
    Label { id: amount; objectName: "Amount"; x: title.x; y: 34; width: title.width; height: 46; font.bold: true }
}
