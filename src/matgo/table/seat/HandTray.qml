pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// A seat's hand: ten slots, as large as they fit in one or two rows.
Area {
    id: hand

    required property int seat
    property int rows: 1
    // While a card is awaited from it.
    property bool lit: false
    readonly property alias slots: grid

    readonly property int columns: 10 / rows
    readonly property real padding: height > 160 ? 12 : 8
    readonly property real gap: height > 160 ? 8 : 4
    readonly property real cardWidth: Math.min((width - 2 * padding + gap) / columns - gap,
                                               ((height - 2 * padding + gap) / rows - gap) * 0.625)

    signal played(int card)

    Tray {
        id: tray
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Theme.portrait ? hand.width : hand.columns * (hand.cardWidth + hand.gap) - hand.gap + 2 * hand.padding
        height: hand.height
        color: hand.lit ? Qt.alpha(Theme.gold, 0.25) : MatgoTheme.tray
        border.color: hand.lit ? Theme.gold : MatgoTheme.trayLine
        border.width: hand.lit ? 4 : 2
    }
    Grid {
        id: grid
        objectName: "Hand"
        x: tray.x + (tray.width - hand.columns * (hand.cardWidth + hand.gap) + hand.gap) / 2
        y: (hand.height - hand.rows * (hand.cardWidth * 1.6 + hand.gap) + hand.gap) / 2
        columns: hand.columns
        spacing: hand.gap

        KMatgoTransformCards { index: hand.seat; title: "mypae" }

        Repeater {
            model: 10

            Clickable {
                id: slot

                required property int index
                property alias sprite: face.sprite

                objectName: index + 1
                width: hand.cardWidth
                height: hand.cardWidth * 1.6
                visible: false
                enabled: false
                onClicked: hand.played(card.cardNum)

                KCardCtrl { id: card }

                CardFace {
                    id: face
                    y: slot.enabled && slot.hovered ? -slot.height * 0.06 : 0
                    width: slot.width
                    height: slot.height

                    Behavior on y { NumberAnimation { duration: 80 } }
                }
                Picture {
                    objectName: "Mark"
                    anchors { right: face.right; top: face.top; topMargin: -height * 0.22; rightMargin: -hand.gap / 2 }
                    width: slot.width * 0.48
                    height: width
                    visible: false
                }
            }
        }
    }
}
