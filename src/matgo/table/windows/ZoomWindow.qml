pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// Both seats' piles, enlarged.
DialogFrame {
    id: zoom

    readonly property alias ctrl: ctrl

    component Half: Item {
        id: half

        property alias caption: label.text

        width: parent.width
        height: (parent.height - Theme.gap) / 2

        BoldLabel { id: label; width: 140; height: half.height; color: Theme.gold }
        PileSet { area: Qt.rect(150, 0, half.width - 150, half.height); lines: Theme.portrait ? 4 : 2; cardScale: 0.8 }
    }

    objectName: "Zoom"
    title: "먹은 패"
    icon: "search"
    windowWidth: 1700
    windowHeight: Theme.portrait ? 1640 : 920
    onCloseClicked: ctrl.WindowClose()

    ZoomEatPanel { id: ctrl; cardPref: Component { CardFace {} } }

    Half { objectName: "2"; caption: "상대" }
    Half { objectName: "1"; caption: "나"; anchors.bottom: parent.bottom }
}
