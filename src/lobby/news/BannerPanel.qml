import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// The banner carousel. It covers the selector's window until it is closed or a game is chosen.
Item {
    id: panel

    visible: false

    WindowBanner { id: banner; backImg: current; windowSize: view.width; bannerURL: "banner/" }

    InputBlocker {}
    WindowFrame { id: frame; title: "새소식"; icon: "bell"; onCloseClicked: banner.PressClose() }

    Rectangle {
        id: view
        anchors.centerIn: parent
        anchors.verticalCenterOffset: frame.headerHeight / 2 - 40
        width: Math.min(panel.width - 2 * Theme.gap, 2.5 * (panel.height - frame.headerHeight - 140))
        height: width / 2.5
        clip: true
        color: Theme.night

        Picture { anchors.centerIn: parent; width: 160; height: 160; sprite: "brand/emblem"; opacity: 0.3 }
        Picture { id: current; objectName: "Current"; anchors.fill: parent }
        Item {
            objectName: "BannerAni"
            width: view.width
            height: view.height

            Picture { objectName: "1"; width: view.width; height: view.height }
            Picture { objectName: "2"; x: width; width: view.width; height: view.height }
        }
    }

    Row {
        anchors.top: view.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.padding

        IconButton { objectName: "Previous"; implicitHeight: 80; name: "left"; onClicked: banner.PressNext(0) }
        Row {
            objectName: "Dot"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24

            Repeater {
                model: 5

                Rectangle {
                    required property int index

                    objectName: index + 1
                    width: 18
                    height: 18
                    radius: 9
                    color: Theme.gold
                }
            }
        }
        IconButton { objectName: "Next"; implicitHeight: 80; name: "right"; onClicked: banner.PressNext(1) }
    }
}
