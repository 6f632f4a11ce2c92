pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo

// One pile of eaten cards. The cards close up as it fills.
Tray {
    id: pile

    property string caption
    property real cardScale: 0.5
    // The names of its rows, which follow each other in one line; of the object around them; of its landing point.
    property list<string> rowNames
    property alias groupName: group.objectName
    property alias landingName: landing.objectName
    // For the recorder.
    property alias seat: source.index
    property alias title: source.title

    property int count: 0
    readonly property real padding: 10
    readonly property real cardWidth: MatgoTheme.cardWidth * cardScale
    // The counter hangs over the last card's right edge.
    readonly property real room: width - 2 * padding - cardWidth - 14
    readonly property real step: Math.min(cardWidth * 0.8, room / Math.max(count - 1, 1))

    function recount(): void {
        count = Array.from(group.children).reduce((sum, row) => sum + row.children.length, 0);
    }

    KMatgoTransformCards { id: source }

    BoldLabel {
        anchors { fill: parent; margins: pile.padding }
        text: pile.caption
        color: MatgoTheme.matText
        opacity: pile.count > 0 ? 0 : 0.45
    }
    Row {
        id: group
        x: pile.padding - (MatgoTheme.cardWidth - pile.cardWidth) / 2
        y: (pile.height - MatgoTheme.cardHeight) / 2
        spacing: pile.step - MatgoTheme.cardWidth

        Repeater {
            model: pile.rowNames

            CardRow {
                required property string modelData

                objectName: modelData
                step: pile.step
                onChildrenChanged: pile.recount()
            }
        }
    }
    Item {
        id: landing
        x: pile.padding + pile.cardWidth / 2 + Math.min(pile.count * pile.step, pile.room)
        y: pile.height / 2
    }
}
