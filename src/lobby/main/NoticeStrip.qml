import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// The running notice, the daily attendance, the jackpot mark and the logo.
Item {
    id: strip

    readonly property alias attendance: attendance
    readonly property alias jackpot: jackpot

    height: Theme.portrait ? 132 : 64

    FieldFace {
        id: bar
        y: strip.height - height
        width: Theme.portrait ? strip.width : 900
        height: 64
        radius: 32

        WindowTopGongji { gonjiText: notice }

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "notice"; size: 38; color: Theme.gold }
        Item {
            x: (bar.width - width) / 2 + 26
            width: 800
            height: bar.height
            clip: true

            Label {
                id: notice
                objectName: "Text"
                font.pixelSize: 28
                fontSizeMode: Text.FixedSize
                elide: Text.ElideNone
            }
        }
    }

    Row {
        x: Theme.portrait ? 12 : bar.width + Theme.gap
        height: Theme.portrait ? 56 : 34
        spacing: 10
        visible: attendance.text

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 34; color: Theme.green }
        Caption { id: attendance; objectName: "Attendance"; width: (Theme.portrait ? jackpotMark.x : logo.x) - parent.x - x - 8; height: parent.height; color: Theme.text }
    }

    Row {
        id: jackpotMark
        x: Theme.portrait ? logo.x - width - Theme.gap : bar.width + Theme.gap
        y: Theme.portrait ? 11 : 34
        height: 34
        spacing: 10

        Picture { width: 34; height: 34; sprite: "fx/coin" }
        Caption { id: jackpot; objectName: "Jackpot"; height: parent.height; text: "JACKPOT"; color: Theme.gold; font.bold: true }
    }

    Picture { id: logo; x: strip.width - width; y: Theme.portrait ? -6 : 0; width: 236; height: 64; sprite: "brand/logo" }
}
