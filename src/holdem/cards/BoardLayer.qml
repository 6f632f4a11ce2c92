pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Platform

// The flop, the turn or the river. Its cards come from the dealer in one stack, fan out and turn over.
Item {
    id: street

    // The board positions that it shows.
    required property int first
    required property int count
    required property size cardSize
    required property real pitch
    // Where the cards come from.
    required property point deck
    readonly property point stack: Qt.point(deck.x + (first * pitch - deck.x) * event.arrival, deck.y * (1 - event.arrival))

    visible: false

    MnCommunityEvent { id: event }

    Repeater {
        model: street.count

        Picture {
            id: card

            required property int index

            objectName: street.first + index + 1
            x: (street.first + index * event.spread) * street.pitch
            width: street.cardSize.width
            height: street.cardSize.height
            opacity: event.arrival < 1 ? 0 : 1
            scale: 1 + Math.abs(event.yaw) / 600
            transform: Rotation { origin: Qt.vector3d(card.width / 2, card.height / 2, 0); axis: Qt.vector3d(0, 1, 0); angle: event.yaw }

            DropShadow { radius: 10 }
        }
    }
    Picture {
        objectName: "A"
        x: street.stack.x
        y: street.stack.y
        width: street.cardSize.width
        height: street.cardSize.height
        opacity: event.arrival < 1 ? Math.min(1, 3 * event.arrival) : 0
        rotation: 25 * (1 - event.arrival)
        scale: 0.6 + 0.4 * event.arrival
    }
}
