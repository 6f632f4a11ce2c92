pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// The start-up scene's picture: a royal flush that fans out over the logo.
Item {
    id: brand

    property real spread

    implicitWidth: 860
    implicitHeight: 690

    NumberAnimation on spread { from: 0; to: 1; duration: 900; easing.type: Easing.OutBack }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -220
        width: 900
        height: 900
        sprite: "fx/glow"
        resolution: 0.25
        color: Theme.gold
        opacity: 0.3
    }

    Repeater {
        model: ["48", "49", "50", "51", "39"]

        Picture {
            id: card

            required property int index
            required property string modelData

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 240
            height: 336
            sprite: "cards1/" + modelData
            antialiasing: true
            transform: Rotation { origin.x: card.width / 2; origin.y: 540; angle: (card.index - 2) * 13 * brand.spread }
        }
    }

    Picture { x: 90; y: 270; width: 170; height: 170; rotation: -15; sprite: "chip/02" }
    Picture { x: 215; y: 335; width: 120; height: 120; rotation: 20; sprite: "chip/01" }
    Picture { x: 590; y: 290; width: 160; height: 160; rotation: 12; sprite: "chip/04" }

    Picture { anchors.bottom: parent.bottom; width: parent.width; height: 233; sprite: "brand/logo" }
}
