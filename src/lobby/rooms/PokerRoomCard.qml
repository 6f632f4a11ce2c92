import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// What the two looks of a poker room's card share: a small table, the title, the lock and the stakes.
// What is declared inside goes below the stakes.
Item {
    id: card

    default property alias details: details.data
    required property var board
    // Drawn over the table.
    property alias seating: seating.data
    readonly property alias title: title
    readonly property alias occupancy: occupancy
    readonly property alias lock: lock
    readonly property Item blinds: blindsFact.value
    readonly property Item buyIn: buyInFact.value

    height: Math.max(Theme.portrait ? 244 : 204, facts.height + 28)
    visible: false

    children: [
        RoomCardFace { objectName: "Enter" },
        Picture {
            id: table
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.portrait ? 320 : 224
            height: width * 0.58
            fillMode: Picture.Stretch
            sprite: ["felt/00", "felt/01", "felt/02"][card.board.gameType] ?? "felt/03"

            FeltPlaque {
                Caption {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: ["HOLD'EM", "OMAHA", "6PLUS"][card.board.gameType] ?? ""
                    color: Qt.alpha(Theme.text, 0.75)
                    font.pixelSize: 20
                    font.bold: true
                }
                Caption {
                    id: occupancy
                    objectName: "Slot"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.bold: true
                }
            }
            Item { id: seating; anchors.fill: parent }
        },
        Column {
            id: facts
            x: table.x + table.width + 36
            y: 18
            width: card.width - x - 18

            Row {
                height: 56
                spacing: 8

                Icon { id: lock; objectName: "Lock"; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 32; color: Theme.gold }
                Label { id: title; objectName: "Title"; width: details.width - x - 124; height: 54; font.bold: true }
            }
            RoomFact { id: blindsFact; title: "블라인드"; value.objectName: "Blind" }
            RoomFact { id: buyInFact; title: "바이인"; value.objectName: "Buyin" }
            Row { id: details; width: parent.width; height: 40; spacing: 8 }
        }
    ]
}
