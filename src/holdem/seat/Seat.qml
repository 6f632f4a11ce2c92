pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// One seat of the hold'em table. The seat itself is a point, and everything is placed round it.
Item {
    id: seat

    // 1 when the middle of the table lies to the right, -1 when to the left.
    property int inward: 1
    // The table gives the seat its anchor, and PlayerCtrl says when it is on turn.
    property SeatAnchor anchor
    property bool onTurn

    property point avatarAt: Qt.point(0, -32)
    property real avatarSize: 112
    property point plateAt: Qt.point(0, 50)
    property size plateSize: Qt.size(196, 68)
    property point cardsAt: Qt.point(0, -38)
    property real cardWidth: 88
    property real cardCell: 46
    property point backsAt: Qt.point(inward * 84, -12)
    property point balloonAt: Qt.point(0, 104)
    property point handNameAt: balloonAt
    property point marksAt: Qt.point(inward * 124, 50)
    property real markSize: 44
    property point historyAt: Qt.point(inward * 128, -78)
    property point earnedAt: Qt.point(0, 2)
    // Drawn with the player, over the cards.
    property alias panelExtras: extras.data

    objectName: "Seat"
    z: history.visible || jackpots.visibleChildren.length > 0 ? 3 : bubble.visible || winner.visible ? 2 : onTurn ? 1 : 0

    PlayerCtrl { betMoneyPref: Component { BetLabel {} } }

    Rectangle {
        anchors.centerIn: parent
        width: 96
        height: 96
        radius: 48
        visible: !panel.visible
        color: Qt.alpha(Theme.night, 0.6)
        border.color: Theme.line
        border.width: 2

        Icon { anchors.centerIn: parent; name: "user"; size: 48; color: Theme.line }
    }

    Item {
        id: panel
        objectName: "Panel"
        visible: false

        Spot {
            at: seat.avatarAt

            Picture {
                anchors.centerIn: parent
                width: 3 * seat.avatarSize
                height: width
                sprite: "fx/glow"
                visible: opacity > 0
                opacity: seat.onTurn || winner.visible ? 0.85 : 0

                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
            Rectangle {
                objectName: "Avata"
                anchors.centerIn: parent
                width: seat.avatarSize + 6
                height: width
                radius: width / 2
                color: Theme.night

                Picture { objectName: "Image"; anchors.fill: parent; anchors.margins: 3 }
            }
            TurnRing { objectName: "Timer"; anchors.centerIn: parent; width: seat.avatarSize * 1.22; height: width }
            Picture { objectName: "Away"; anchors.centerIn: parent; width: 72; height: 72; visible: false; sprite: "marks/away" }
        }

        Spot {
            at: seat.backsAt

            Item {
                id: backs
                objectName: "BackCards"

                PopIn { target: backs }
                Picture { objectName: "Image"; anchors.centerIn: parent; width: seat.cardWidth * 1.2; height: width * 0.8 }
            }
        }

        Spot {
            at: seat.cardsAt

            Picture { objectName: "CardEff2"; anchors.centerIn: parent; width: 420; height: 420; visible: false; sprite: "fx/glow" }
            Picture { objectName: "CardEff4"; anchors.centerIn: parent; width: 520; height: 520; visible: false; sprite: "fx/glow" }
            Row {
                objectName: "OpenCards"
                anchors.centerIn: parent
                rightPadding: seat.cardWidth - seat.cardCell
                visible: false

                Repeater {
                    model: 4

                    FlatCard {
                        required property int index

                        objectName: "Card" + (index + 1)
                        width: seat.cardCell
                        faceWidth: seat.cardWidth
                    }
                }
            }
        }

        Spot {
            at: seat.plateAt

            NamePlate {
                id: plate
                objectName: "Box"
                anchors.centerIn: parent
                width: seat.plateSize.width
                height: seat.plateSize.height
                lit: seat.onTurn
                won: winner.visible
            }
            Picture { objectName: "Flag"; x: seat.inward * (8 - plate.width / 2) - 17; y: plate.y - 8; width: 34; height: 23 }
            Picture {
                objectName: "ExitMark"
                x: seat.inward * (4 - plate.width / 2) - 20
                y: -2
                width: 40
                height: 40
                sprite: "marks/exit"
            }
        }

        Spot {
            at: seat.balloonAt

            Picture {
                id: balloon
                objectName: "Bet"
                anchors.centerIn: parent
                width: 196
                height: 40

                PopIn { target: balloon }

                Row {
                    anchors.centerIn: parent
                    spacing: amount.text ? 8 : 0

                    Label { id: word; objectName: "1"; height: 36; font.pixelSize: 24; font.bold: true }
                    Label {
                        id: amount
                        objectName: "2"
                        width: Math.min(implicitWidth, 168 - word.width)
                        height: 36
                        font.pixelSize: 24
                    }
                }
            }
        }

        Spot {
            at: seat.handNameAt

            Pill {
                objectName: "Trace"
                anchors.centerIn: parent
                width: Math.max(196, handName.width + 28)
                opacity: handName.text ? 1 : 0
                color: Theme.night
                border.color: Theme.gold
                border.width: 2

                Label { id: handName; objectName: "Text"; anchors.centerIn: parent; font.pixelSize: 24; font.bold: true }
            }
        }

        Spot {
            at: seat.anchor ? Qt.point(seat.anchor.toBet.x / seat.scale, (seat.anchor.toBet.y + 50) / seat.scale) : Qt.point(0, 0)

            BetLabel { anchors.centerIn: parent }
        }

        Item {
            objectName: "PutChips"

            Repeater {
                model: 5

                Item {
                    required property int index

                    objectName: index + 1

                    LnPlayerChipCtrl {}
                }
            }
        }

        Spot {
            at: Qt.point(seat.cardsAt.x, seat.cardsAt.y - seat.cardWidth * 0.7)

            Picture {
                id: winner
                objectName: "Winner"
                x: -width / 2
                y: -height * 0.92
                width: seat.cardWidth * 2.4
                height: width * 0.375
                visible: false
                sprite: "fx/winner"

                PopIn { target: winner }
            }
        }
        Spot {
            at: seat.earnedAt

            EarnedMoney { objectName: "EarnMoney" }
        }

        Item { id: extras }

        Spot {
            at: seat.avatarAt

            Picture {
                id: emoticon
                objectName: "Emoji"
                anchors.centerIn: parent
                width: 128
                height: 128
                visible: false

                PopIn { target: emoticon }
            }
            Label {
                objectName: "PanText"
                anchors.centerIn: parent
                visible: false
                color: Theme.gold
                font.pixelSize: 24
                font.bold: true

                Pill { anchors.centerIn: parent; z: -1; width: parent.width + 28; color: Theme.night }
            }
        }
    }

    Spot {
        at: seat.marksAt

        Column {
            objectName: "Mark"
            anchors.centerIn: parent

            Picture { objectName: "Boss"; width: seat.markSize; height: width; sprite: "marks/dealer"; detail: 1.5 }
            Picture { objectName: "Blind"; width: seat.markSize; height: width; sprite: "blind/00"; detail: 1.5 }
        }
    }

    SeatRequest { objectName: "ReservedButton"; anchors.centerIn: parent }

    IconButton {
        objectName: "ButtonHistory"
        x: seat.historyAt.x - width / 2
        y: seat.historyAt.y - height / 2
        height: 52
        width: 52
        spriteSize: 32
        radius: 26
        name: "history"
    }

    ChatBubble {
        id: bubble
        objectName: "Malpoong"
        x: seat.avatarAt.x - width / 2 + seat.inward * Math.max(0, width - seat.plateSize.width) / 2
        y: seat.avatarAt.y - 36 - height + Math.max(0, height - 62)
    }

    Item {
        id: jackpots
        objectName: "Fx"
        x: seat.inward * 60
        y: seat.anchor && seat.anchor.y < 0 ? 50 : -90

        JackpotBanner { objectName: "Fourcard"; title: "FOUR OF A KIND" }
        JackpotBanner { objectName: "Stiple"; title: "STRAIGHT FLUSH" }
        JackpotBanner { objectName: "Rotiple"; title: "ROYAL FLUSH" }
    }

    PlayerHistory { id: history; objectName: "HistoryPanel" }
}
