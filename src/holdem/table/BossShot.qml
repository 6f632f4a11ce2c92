import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The boss-shot event's mark, and its banner, which makes way for the hand after a moment.
Item {
    id: event

    property alias root3d: ctrl._3dRoot

    EventBossShot { id: ctrl; bossShotRoot: banner; bossShotMark: mark; bgm: "holdem/bossshot" }

    Picture { id: mark; objectName: "Mark"; x: 24; y: 130; width: 110; height: 110; visible: false; opacity: banner.visible ? 0 : 1; sprite: "fx/boss_mark" }

    Picture {
        id: banner

        // From the middle of the table, at 0, to its corner.
        property real aside

        objectName: "Banner"
        x: (event.width - width) / 2 * (1 - aside) + (mark.x + 55 - width / 2 + 50) * aside
        y: ((event.height - height) / 2 - 110) * (1 - aside) + (mark.y + 55 - height / 2) * aside
        width: 640
        height: 400
        scale: 1 - 0.6 * aside
        visible: false
        sprite: "fx/boss_shot"

        SequentialAnimation on aside {
            running: banner.visible

            NumberAnimation { from: 0; to: 0; duration: 2000 }
            NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutCubic }
        }

        Pill { anchors.centerIn: multiple; width: multiple.width + 70; height: 96; color: Theme.night }
        Label {
            id: multiple
            objectName: "Text1"
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.height - 10
            color: Theme.gold
            font.pixelSize: 64
            font.bold: true
        }
    }
}
