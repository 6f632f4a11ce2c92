import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// One of the user's balances, with its name and picture.
Rectangle {
    id: card

    property alias title: title.text
    property alias sprite: picture.sprite
    property alias amount: figure.text
    readonly property alias figure: figure

    implicitWidth: 400
    implicitHeight: 124
    radius: Theme.radius
    color: Theme.raised

    Picture { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76; sprite: "fx/coin" }

    Column {
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter

        Caption { id: title; width: parent.width; text: "보유 머니" }
        Label { id: figure; objectName: "Amount"; width: parent.width; color: Theme.gold; font.pixelSize: Theme.largeText; font.bold: true }
    }
}
