import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// What the hand has won or cost the seat.
Item {
    id: earned

    property real amount

    // A loss does not draw the eye from the winner.
    scale: amount > 0 ? 1.1 : 0.75

    EarnMoneyOutput { boohoSprs: ["seat/plus", "seat/minus"]; boohoMark: sign; imgNumber: digits.imageNumber }

    Pill {
        id: popUp
        objectName: "PopUp"
        anchors.centerIn: parent
        width: row.width + 28
        height: 48
        visible: false
        opacity: earned.amount === 0 ? 0 : 1
        color: Qt.alpha(Theme.night, 0.9)
        border.color: earned.amount > 0 ? Theme.gold : Theme.red
        border.width: 2

        PopIn { target: popUp }

        Row {
            id: row
            anchors.centerIn: parent

            Picture { id: sign; objectName: "Mark"; y: 5; width: 30; height: 30; sprite: "seat/plus" }
            PictureNumber { id: digits; objectName: "Number"; height: 40 }
        }
    }
}
