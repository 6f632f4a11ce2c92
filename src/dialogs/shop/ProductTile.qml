import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Dialogs

// One product of the shop: { id, sprite, amount, price }.
Clickable {
    id: tile

    required property var offer
    readonly property bool isTicket: offer.id.startsWith("ticket")

    objectName: offer.id
    implicitWidth: 300
    implicitHeight: 280

    background: ButtonFace { button: tile; tone: Theme.raised }

    Picture { anchors.centerIn: art; width: art.height * 1.5; height: width; sprite: "fx/glow"; color: Theme.gold; opacity: 0.25 }

    Picture {
        id: art
        anchors.top: parent.top
        anchors.bottom: amount.top
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        sprite: tile.offer.sprite
    }

    Row {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: price.top
        anchors.bottomMargin: 6
        spacing: 10

        Label { id: figure; objectName: "Amount"; text: tile.isTicket ? String(tile.offer.amount) : Amounts.money(tile.offer.amount); color: Theme.gold; font.pixelSize: Theme.largeText; font.bold: true }
        Caption { anchors.baseline: figure.baseline; visible: !tile.isTicket; text: "골드" }
        Caption { anchors.baseline: figure.baseline; visible: tile.isTicket; text: "티켓" }
    }

    Rectangle {
        id: price
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        height: 60
        radius: Theme.radius * 0.75
        color: Theme.green

        Label { objectName: "Price"; anchors.centerIn: parent; text: Amounts.price(tile.offer.price); font.bold: true }
    }
}
