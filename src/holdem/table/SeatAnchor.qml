import QtQuick

// One seat's place at the table, which the seat follows.
Item {
    id: anchor

    required property int index
    // The place: `seat` and `bet` points.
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
