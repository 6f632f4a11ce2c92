import QtQuick
import Cardroom.Shell

// A player's record, which only operators can open.
Surface {
    id: history

    width: 400
    height: 350
    visible: false

    Label {
        objectName: "TextName"
        x: 24
        y: 16
        width: history.width - 48
        height: 56
        color: Theme.gold
        font.bold: true
    }
    Column {
        x: 24
        y: 76

        Repeater {
            model: [["TextMoney", "보유 머니"], ["TextCharge", "충전"], ["TextOutcome", "환전"],
                    ["TextDeal", "딜비"], ["TextLoss", "손익"]]

            Row {
                id: line

                required property var modelData

                Label { width: 150; height: 50; text: line.modelData[1]; color: Theme.muted; font.pixelSize: Theme.smallText }
                Label { objectName: line.modelData[0]; width: 202; height: 50; horizontalAlignment: Text.AlignRight }
            }
        }
    }
}
