pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Cardroom.Holdem

// The five places on the felt where each seat's piles stand. Each looks towards its seat.
Node {
    id: root

    required property TableLayout layout
    required property var places
    property alias sitCount: chipRoot.sitCount
    property var offsets: [[0, 0], [2.6, 0], [-2.6, 0], [1.3, -2.3], [-1.3, -2.3]]

    PlayerChipRoot { id: chipRoot }

    Repeater3D {
        model: root.places

        Node {
            id: seat

            required property int index
            required property var modelData
            readonly property vector3d toSeat: root.layout.onFelt(modelData.seat).minus(position)

            objectName: index + 1
            position: root.layout.onFelt(modelData.bet)

            Repeater3D {
                model: root.offsets

                Node {
                    required property int index
                    required property var modelData

                    objectName: index + 1
                    x: modelData[0] * root.layout.tableScale
                    z: modelData[1] * root.layout.tableScale
                    eulerRotation.y: Math.atan2(-seat.toSeat.x, -seat.toSeat.z) * 180 / Math.PI

                    LnPlayerChipCtrl {}
                }
            }
        }
    }
}
