import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

Rectangle {
    id: bubble

    width: line.width + 36
    height: line.height + 20
    radius: 20
    color: Theme.text
    visible: false

    PopIn { target: bubble }

    Rectangle { x: (bubble.width - width) / 2; y: bubble.height - 11; width: 18; height: 18; rotation: 45; color: bubble.color }
    Label {
        id: line
        objectName: "Text"
        x: 18
        y: 10
        width: Math.min(implicitWidth, 250)
        color: Theme.night
        font.pixelSize: 25
        fontSizeMode: Text.FixedSize
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
