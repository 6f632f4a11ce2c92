import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// The seat at the bottom of the screen, which is the user's: large cards, and the controls of a player.
Seat {
    id: seat

    required property bool portrait
    // Where a control stands while the betting panel is closed.
    readonly property point besideAt: portrait ? Qt.point(0, 150) : Qt.point(420, 58)

    avatarAt: Qt.point(-196, 34)
    avatarSize: 116
    plateAt: Qt.point(0, 58)
    plateSize: Qt.size(250, 78)
    cardsAt: Qt.point(0, -68)
    cardWidth: 126
    cardCell: 84
    backsAt: Qt.point(0, -36)
    balloonAt: Qt.point(-282, -58)
    handNameAt: Qt.point(0, 0)
    marksAt: Qt.point(162, 58)
    historyAt: Qt.point(-290, -6)
    // Over the cards; once the user has folded, the button that peeks at them stands there, and the result
    // stands above it, clear of it at either size.
    earnedAt: peekButton.visible ? Qt.point(0, peekButton.y - 36) : Qt.point(0, -46)

    panelExtras: [
        Spot {
            at: seat.cardsAt

            Item {
                objectName: "HandFx"

                PairEffect { objectName: "AA"; title: "POCKET ACES" }
                PairEffect { objectName: "KK"; title: "POCKET KINGS" }
                PairEffect { objectName: "QQ"; title: "POCKET QUEENS" }
                PairEffect { objectName: "JJ"; title: "POCKET JACKS" }
                PairEffect { objectName: "10"; title: "POCKET TENS" }
                PairEffect { objectName: "9"; title: "POCKET PAIR" }
            }
        },
        Spot {
            at: seat.besideAt

            Button {
                objectName: "ButtonOpenCard"
                anchors.centerIn: parent
                height: 76
                visible: false
                color: Theme.blue
                sprite: "icons/eye"
                text: "카드 오픈"
            }
        }
    ]

    Button {
        id: peekButton
        objectName: "DieViewButton"
        x: -width / 2
        y: -66
        width: 230
        height: 68
        visible: false
        sprite: "icons/eye"
        spriteSize: 36
        text: "내 카드 보기"
        font.pixelSize: Theme.smallText
    }

    Spot {
        at: seat.besideAt

        Item {
            objectName: "PreFold"

            LnPreFoldButton { id: preFold; toggle: preFoldBox }

            SeatSwitch {
                id: preFoldBox
                objectName: "Toggle"
                anchors.centerIn: parent
                width: 300
                text: "체크 / 폴드"
                onCheckedChanged: preFold.PressFoldCheck()
            }
        }
    }

    SeatSwitch {
        id: awayBox
        objectName: "TogglePresent"
        // In landscape the chat line has the bottom edge. In portrait the betting panel lies close below, and
        // the seat grows by 14 % on turn, so the switch is kept narrow to stay on the narrowest screens.
        x: seat.portrait ? -468 : -872
        y: seat.portrait ? 28 : -62
        width: seat.portrait ? 196 : 220
        text: "자리비움"
        font.pixelSize: Theme.smallText
        onCheckedChanged: away.OnValueChanged()
    }
    Label {
        objectName: "AwayText"
        x: awayBox.x
        y: awayBox.y - height
        width: awayBox.width
        height: 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        font.pixelSize: 24

        LnAway { id: away; awayToggle: awayBox }
    }
}
