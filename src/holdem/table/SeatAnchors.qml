import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The places of the seats at one size of table.
Item {
    id: layout

    required property var places

    anchors.centerIn: parent

    Repeater {
        model: layout.places

        Item {
            id: anchor

            required property int index
            required property var modelData
            // From the seat to its bet.
            readonly property point toBet: Qt.point(modelData.bet.x - x, modelData.bet.y - y)

            objectName: "I" + (index + 1)
            x: modelData.seat.x
            y: modelData.seat.y

            Item {
                objectName: "HistoryPanel"
                x: anchor.x > 0 ? -260 : 260
                y: anchor.y > 0 ? -120 : 60
            }
        }
    }
}
