import QtQuick
import Cardroom.Shell

// One line of a room's card: what it is, and its value.
Item {
    property alias title: title.text
    property alias titleWidth: title.width
    readonly property alias value: value

    width: parent.width
    height: 38

    Caption { id: title; width: 104; height: 38; font.pixelSize: 24 }
    Label {
        id: value
        x: title.width + 8
        width: parent.width - x
        height: parent.height
        font.pixelSize: 28
        font.bold: true
    }
}
