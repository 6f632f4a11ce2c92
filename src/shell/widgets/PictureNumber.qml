pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// An amount in digit pictures, as high as this item.
Item {
    id: number

    readonly property alias imageNumber: imageNumber

    implicitWidth: digits.width
    implicitHeight: 64

    ImageNumber { id: imageNumber }

    Row {
        id: digits
        objectName: "Root"
        anchors.centerIn: parent
        layoutDirection: Qt.RightToLeft
        spacing: -number.height * 0.1

        Repeater {
            model: 18

            Picture {
                required property int index

                objectName: index + 1
                visible: false
                width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
                height: number.height
            }
        }
    }
}
