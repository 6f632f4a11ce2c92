pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The game's mission.
Area {
    id: mission

    component Wanted: CardFace {
        id: card

        width: 70
        height: 112

        Picture { objectName: "A1"; x: 26; y: 68; width: 48; height: 48; sprite: "matgo/eaten_0" }
        Picture { objectName: "A2"; x: 26; y: 68; width: 48; height: 48; sprite: "matgo/eaten_1" }
    }
    component Stamp: Picture {
        id: stamp

        x: 150
        y: 24
        width: 160
        height: 160

        PopIn { target: stamp; from: 2 }
    }

    objectName: "Mission"

    KMission {
        cards: [one, two, three, four]
        mulText: multiplier
        contentImg: caption
        contentSpr: Array.from({ length: 17 }, (_, row) => "matgo_mission/" + String(row).padStart(2, "0"))
        missionResult: [failure, success]
        sy: [0, 8]
    }

    Tray {
        anchors.fill: parent
        radius: Theme.radius

        BoldLabel { anchors.fill: parent; text: "미션"; color: MatgoTheme.matText; opacity: 0.45 }
    }
    Surface {
        id: panel
        objectName: "Panel"
        width: mission.width
        height: mission.height
        radius: Theme.radius
        visible: false

        NumberAnimation on opacity { running: panel.visible; from: 0; to: 1; duration: 250 }

        // The badge grows to its word, which is longer in Mongolian, and the caption gives way.
        Rectangle {
            id: badge
            x: 14
            y: 10
            width: Math.max(116, badgeLabel.implicitWidth + 24)
            height: 42
            radius: 21
            color: Theme.red

            BoldLabel { id: badgeLabel; anchors { fill: parent; leftMargin: 8; rightMargin: 8 } text: "미션"; font.pixelSize: Theme.smallText }
        }
        Picture { id: caption; objectName: "Content"; x: badge.x + badge.width + 10; y: -4; width: mission.width - x - 10; height: 70 }
        Row {
            objectName: "Cards"
            x: 14
            y: 62
            spacing: 6

            Wanted { id: one; objectName: "1" }
            Wanted { id: two; objectName: "2" }
            Wanted { id: three; objectName: "3" }
            Wanted { id: four; objectName: "4" }
        }
        BoldLabel { id: multiplier; objectName: "TextMul"; x: 318; y: 62; width: 104; height: 112; font.pixelSize: 56; color: Theme.gold }
        Stamp { id: failure; objectName: "Fail"; sprite: "matgo/mission_fail" }
        Stamp { id: success; objectName: "Success"; sprite: "matgo/mission_success" }
    }
}
