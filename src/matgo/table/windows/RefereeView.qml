pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// The offline referee's own floor and the top of its deck, for checking the table against it.
TableWindow {
    readonly property alias floorRoot: floor
    readonly property alias deckRoot: deck

    component Small: CardFace {
        width: 70
        height: 112
    }

    objectName: "Debug"
    width: 1000

    Label { x: 24; y: 20; width: 130; height: 112; text: "바닥"; color: Theme.gold }
    Grid {
        id: floor
        objectName: "Floor"
        x: 160
        y: 20
        columns: 6
        columnSpacing: 66
        rowSpacing: 16

        Repeater {
            model: 12

            Small {
                required property int index

                objectName: index

                Small { objectName: "1"; x: 20 }
                Small { objectName: "2"; x: 40 }
                Small { objectName: "3"; x: 60 }
            }
        }
    }
    Label { x: 24; y: 300; width: 130; height: 112; text: "더미"; color: Theme.gold }
    Row {
        id: deck
        objectName: "Dec"
        x: 160
        y: 300
        spacing: 10

        Repeater {
            model: 10

            Small {
                required property int index

                objectName: index
            }
        }
    }
}
