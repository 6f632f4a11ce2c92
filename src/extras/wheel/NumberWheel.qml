pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Extras

// The wheel under its pointer. Place n is the nth tenth of the circle, clockwise from the top.
Item {
    width: 840
    height: width

    WheelCtrl {}

    Picture { anchors.fill: parent; anchors.margins: -220; sprite: "fx/glow"; opacity: 0.35 }

    Picture {
        id: wheel
        objectName: "Wheel"
        anchors.fill: parent
        sprite: "wheel/face"

        Item {
            objectName: "Digit"
            anchors.fill: parent

            Repeater {
                model: 10

                Label {
                    required property int index

                    objectName: index
                    anchors.fill: parent
                    topPadding: wheel.height * 0.1
                    rotation: 36 * index + 18
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    text: index
                    color: index % 2 ? Theme.night : Theme.text
                    font.pixelSize: 112
                    font.bold: true
                }
            }
        }
    }

    Picture { anchors.centerIn: parent; width: 190; height: 190; sprite: "brand/emblem" }
    Picture {
        objectName: "Pin"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -44
        sprite: "wheel/pointer"

        WheelPin { dotRoot: wheel }
    }
}
