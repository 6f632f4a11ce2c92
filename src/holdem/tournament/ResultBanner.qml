import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// How the game ended for the user. It covers the table until that is left.
Item {
    id: banner

    property alias sprite: emblem.sprite
    property alias title: title.text
    property alias text: line.text
    // A prize is shown in gold, under turning rays.
    property bool prize: true

    anchors.fill: parent
    visible: false

    NumberAnimation on opacity { running: banner.visible; from: 0; to: 1; duration: 300 }

    Scrim { color: Qt.alpha(Theme.night, 0.9) }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: 900
        height: 900
        sprite: "fx/rays"
        color: Theme.gold
        opacity: 0.7
        visible: banner.prize

        RotationAnimation on rotation { running: banner.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
    }
    Column {
        anchors.centerIn: parent
        width: 960
        spacing: 12

        NumberAnimation on scale { running: banner.visible; from: 0.5; to: 1; duration: 450; easing.type: Easing.OutBack }

        Picture { id: emblem; width: parent.width; height: banner.prize ? 400 : 240 }
        Heading { id: title; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 84 }
        Heading {
            id: line
            objectName: "Text"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: banner.prize ? Theme.gold : Theme.muted
        }
    }
}
