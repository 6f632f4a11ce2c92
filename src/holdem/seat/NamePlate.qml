import QtQuick
import Cardroom.Shell

// A player's name and stack.
Rectangle {
    id: plate

    property bool lit
    property bool won

    radius: 16
    border.color: lit || won ? Theme.gold : Theme.line
    border.width: lit || won ? 4 : 2
    gradient: Gradient {
        GradientStop { position: 0; color: plate.lit ? Theme.control : Theme.raised }
        GradientStop { position: 1; color: plate.lit ? Theme.raised : Theme.night }
    }

    Label {
        objectName: "NameText"
        x: 12
        y: 3
        width: plate.width - 24
        height: plate.height * 0.44
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: plate.height * 0.33
    }
    Label {
        objectName: "MoneyText"
        x: 12
        y: plate.height * 0.45
        width: plate.width - 24
        height: plate.height * 0.5
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        font.pixelSize: plate.height * 0.42
        font.bold: true
    }
}
