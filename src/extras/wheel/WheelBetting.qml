pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Extras

Surface {
    id: panel

    component BetGroup: Grid {
        id: group

        property list<string> bets
        property list<color> colors: [Theme.control]

        width: parent.width
        columns: Math.min(bets.length, 5)
        spacing: 12

        Repeater {
            model: group.bets

            Button {
                required property int index
                required property string modelData

                objectName: "Button" + modelData
                width: (group.width + group.spacing) / group.columns - group.spacing
                height: 80
                text: modelData
                color: group.colors[index % group.colors.length]
            }
        }
    }

    component Reading: FieldFace {
        property alias title: title.text
        property alias initial: value.text
        readonly property alias value: value

        height: 108

        Caption { id: title; x: 24; y: 8 }
        Heading { id: value; x: 24; y: 40; width: parent.width - 2 * x; horizontalAlignment: Text.AlignRight; color: Theme.gold }
    }

    width: 820
    height: rows.height + 2 * rows.y

    UIBettingMgr { id: betting; textBetContent: bet.value; textBetMoney: stake.value }

    Column {
        id: rows
        x: Theme.padding
        y: 32
        width: panel.width - 2 * x
        spacing: 12

        BetGroup { objectName: "1"; bets: ["흑", "백"]; colors: [Theme.night, Theme.text] }
        BetGroup { objectName: "2"; bets: ["홀", "짝"]; colors: [Theme.red, Theme.blue] }
        BetGroup { objectName: "3"; bets: ["0~4", "5~9"]; colors: [Theme.green] }
        BetGroup { objectName: "4"; bets: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] }

        Item {
            objectName: "BuyPanel"
            width: parent.width
            height: stakeRows.height

            Column {
                id: stakeRows
                objectName: "Root"
                width: parent.width
                topPadding: 12
                spacing: Theme.gap

                Row {
                    spacing: 12

                    Reading { id: bet; objectName: "Bet"; width: 240; title: "베팅"; initial: "-" }
                    Reading { id: stake; objectName: "Stake"; width: rows.width - 372; title: "베팅 금액"; initial: "0" }
                    IconButton { objectName: "ButtonReset"; implicitHeight: 108; name: "refresh"; onClicked: betting.PressBettingMoneyReset() }
                }

                Row {
                    objectName: "MoneyButtons"

                    Repeater {
                        model: [1000, 5000, 10000, 50000, 100000]

                        Clickable {
                            id: chip
                            required property int index
                            required property int modelData

                            objectName: "Button" + modelData
                            width: rows.width / 5
                            height: width
                            scale: down ? 0.92 : 1

                            Picture { anchors.fill: parent; anchors.margins: 6; sprite: "wheel/chip_" + chip.index }
                        }
                    }
                }
            }
        }
    }
}
