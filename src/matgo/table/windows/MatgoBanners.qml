pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The banners of a game's events.
Area {
    component Shout: BoldLabel {
        font.pixelSize: 150
        color: MatgoTheme.paper
        style: Text.Outline
        styleColor: Theme.ink
    }
    // Its picture holds the lettering, and the caption only chooses among the pictures.
    component Lettered: EventBanner {
        readonly property string caption: first.text

        Label { id: first; objectName: "Text1"; opacity: 0 }
        Label { objectName: "Text2"; opacity: 0 }
    }

    objectName: "EventBox"

    KEventBox {}

    Lettered {
        id: sweep
        objectName: "싹쓸"
        sprite: caption === "쪽" ? "matgo/banner_jjok" : "matgo/banner_sweep"

        Subtitle { y: 300; korean: "싹쓸이"; visible: sweep.caption !== "쪽" }
        Subtitle { y: 300; korean: "쪽쪽"; visible: sweep.caption === "쪽" }
    }
    Lettered { objectName: "폭탄"; sprite: "matgo/banner_bomb"; Subtitle { y: 320; korean: "폭탄" } }
    Lettered { objectName: "따닥"; sprite: "matgo/banner_ttadak"; Subtitle { y: 320; korean: "따닥" } }
    Lettered { objectName: "스톱"; sprite: caption === "첫뻑" ? "matgo/banner_first_ppeok" : "matgo/banner_stop" }
    EventBanner {
        objectName: "설사"
        sprite: "matgo/splash_ppeok"

        Row {
            anchors.centerIn: parent

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 170; height: 170; sprite: "matgo/fx_ppeok" }
            Shout { objectName: "Text1" }
            Shout { objectName: "Text2" }
        }
    }
    EventBanner {
        objectName: "고"
        sprite: "matgo/splash_go"

        Shout { objectName: "Text1"; anchors.centerIn: parent; rotation: -4; font.pixelSize: 170 }
    }
    EventBanner {
        objectName: "홍단"
        width: 900
        height: 450
        sprite: "matgo/splash_set"

        NumberedCards { x: 90; anchors.verticalCenter: parent.verticalCenter; rotation: -4; spacing: -14; count: 3 }
        Shout {
            id: setName
            objectName: "Text1"
            x: 440
            y: 120
            width: 370
            height: 190
            rotation: -4
            font.pixelSize: 130

            // The sets' pure colours need a dark edge on the paper.
            Repeater {
                model: 8

                Shout {
                    required property int index

                    x: 5 * Math.cos(index * Math.PI / 4)
                    y: 5 * Math.sin(index * Math.PI / 4)
                    z: -1
                    width: setName.width
                    height: setName.height
                    text: setName.text
                    font: setName.font
                    color: Theme.ink
                }
            }
        }
    }
}
