import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// The column in which a raise is dragged up as a stack of chips.
Surface {
    id: column

    readonly property alias bar: bar
    readonly property alias chipRoot: chipRoot
    readonly property alias amount: amount
    readonly property alias plus: plus
    readonly property alias minus: minus
    readonly property Component chip: Component {
        Picture { objectName: "Chip"; width: 104; height: 56; sprite: "chip_side/01" }
    }

    height: 500

    InputBlocker {}

    Label {
        id: amount
        objectName: "BetMoney"
        x: 12
        y: 10
        width: column.width - 24
        height: 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        font.pixelSize: Theme.largeText
        font.bold: true
    }
    Rectangle {
        id: bar
        objectName: "Bar"
        x: 14
        y: 76
        width: column.width - 118
        height: column.height - 90
        radius: Theme.radius
        color: Theme.night

        Column {
            objectName: "Arrow"
            anchors.centerIn: parent
            spacing: 36

            Repeater {
                model: 4

                Icon {
                    required property int index

                    objectName: index + 1
                    name: "up"
                    size: 56
                    color: Theme.muted
                }
            }
        }
        Item { id: chipRoot; objectName: "Chips"; x: bar.width / 2; y: -30 }
        // The panel follows the pointer itself.
        MouseArea { anchors.fill: parent; cursorShape: Qt.SizeVerCursor }
    }
    IconButton { id: plus; objectName: "Plus"; x: column.width - 94; y: bar.y; width: 80; height: 198; name: "plus" }
    IconButton { id: minus; objectName: "Minus"; x: plus.x; y: bar.y + 212; width: 80; height: 198; name: "minus" }
}
