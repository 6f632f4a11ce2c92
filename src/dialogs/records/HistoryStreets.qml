import QtQuick
import Cardroom.Shell

// One hand at a glance: who held what, the four streets and the result. Upright, the streets go below the rest.
Item {
    id: view

    readonly property var roots: [hands, preFlop, flop, turn, river, result].map(section => section.content)
    readonly property real gap: 12
    readonly property real sideWidth: Theme.portrait ? (width - gap) / 2 : 400
    readonly property real sideHeight: Theme.portrait ? height / 2 : height

    component Section: FieldFace {
        property alias title: head.text
        readonly property alias content: list.content

        border.width: 0

        Caption {
            id: head
            width: parent.width
            height: 56
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font.bold: true
        }
        ScrollList {
            id: list
            anchors.fill: parent
            anchors.topMargin: head.height
            anchors.leftMargin: 14
            anchors.bottomMargin: 12
            spacing: 6
        }
    }

    Section { id: hands; objectName: "Hands"; title: "플레이어"; width: view.sideWidth; height: view.sideHeight }

    Row {
        id: streets
        readonly property real columnWidth: (width - 3 * spacing) / 4

        x: Theme.portrait ? 0 : view.sideWidth + view.gap
        y: Theme.portrait ? view.sideHeight + view.gap : 0
        width: view.width - 2 * x
        height: view.height - y
        spacing: view.gap

        Section { id: preFlop; objectName: "PreFlop"; title: "프리플랍"; width: streets.columnWidth; height: streets.height }
        Section { id: flop; objectName: "Flop"; title: "플랍"; width: streets.columnWidth; height: streets.height }
        Section { id: turn; objectName: "Turn"; title: "턴"; width: streets.columnWidth; height: streets.height }
        Section { id: river; objectName: "River"; title: "리버"; width: streets.columnWidth; height: streets.height }
    }

    Section { id: result; objectName: "Result"; title: "결과"; x: view.width - width; width: view.sideWidth; height: view.sideHeight }
}
