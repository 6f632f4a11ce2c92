import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The result of a game.
Area {
    component Special: Picture {
        x: 420
        y: -6
        width: 500
        height: 250
    }
    component Line: BoldLabel {
        x: 360
        width: 610
        height: 56
    }

    objectName: "Score"

    KMatgoScore { id: ctrl; winMarkSpr: ["matgo/result_win", "matgo/result_lose", "matgo/result_draw"] }

    TableWindow {
        width: 1000

        Picture {
            id: mark
            objectName: "WinMark"
            x: 20
            y: 6
            width: 330
            height: 330

            Subtitle { y: 256; korean: "승리"; visible: mark.sprite === "matgo/result_win" }
            Subtitle { y: 256; korean: "패배"; visible: mark.sprite === "matgo/result_lose" }
            Subtitle { y: 256; korean: "무승부"; visible: mark.sprite === "matgo/result_draw" }
        }
        Row {
            x: 185 - width / 2
            y: 326
            spacing: 16
            visible: points.text !== ""

            Label { height: Theme.controlHeight; text: "총점"; color: Theme.muted }
            BoldLabel { id: points; objectName: "TextResultScore"; height: Theme.controlHeight; font.pixelSize: 60; color: Theme.gold }
        }

        Special { objectName: "Chongtong"; sprite: "matgo/banner_chongtong" }
        Special { objectName: "3Buck"; sprite: "matgo/banner_three_ppeok" }
        Special { objectName: "Nagari"; y: 36; sprite: "matgo/banner_nagari" }

        Line { objectName: "TextScore"; y: 18 }
        Line { objectName: "TextBak"; y: 72; height: 72; fontSizeMode: Text.Fit; wrapMode: Text.WordWrap; color: "#ff9a8a" }
        Line { objectName: "TextTotScore"; y: 138; height: 96; font.pixelSize: 76 }
        Rectangle { anchors.fill: money; radius: height / 2; color: "#60000000"; visible: money.text !== "" }
        Line { id: money; objectName: "TextResultMoney"; y: 236; height: 68; padding: 16; font.pixelSize: Theme.largeText; color: Theme.gold }

        PrimaryButton { objectName: "ButtonClose"; x: 500; y: 326; width: 330; text: "확인"; onClicked: ctrl.PressClose() }
    }
}
