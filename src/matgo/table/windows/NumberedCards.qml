import QtQuick
import Cardroom.Matgo

// A row of card pictures named "1", "2" and so on.
Row {
    property alias count: cards.model

    spacing: 14

    Repeater {
        id: cards

        CardFace {
            required property int index

            objectName: index + 1
        }
    }
}
