import QtQuick
import Cardroom.Shell

// One of the three decisions, with the amount that it takes beneath its name.
Button {
    id: button

    readonly property alias amount: amount

    bottomPadding: amount.text ? height * 0.4 : 0
    topPadding: amount.text ? height * 0.06 : 0
    font.pixelSize: height * (amount.text ? 0.3 : 0.38)

    Label {
        id: amount
        objectName: "Money"
        x: 10
        y: button.height * 0.46
        width: button.width - 20
        height: button.height * 0.46
        horizontalAlignment: Text.AlignHCenter
        color: button.textColor
        font.pixelSize: button.height * 0.36
        font.bold: true
    }
}
