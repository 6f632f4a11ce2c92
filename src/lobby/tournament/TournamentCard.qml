import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// A tournament's details, with the buttons to register and to enter.
Item {
    // A caption, and below it the value, which is the first child.
    component Fact: Item {
        property alias title: title.text
        property alias color: value.color

        width: parent.width
        height: 72

        Caption { id: title; width: parent.width; height: 32; font.pixelSize: 22 }
        Label { id: value; objectName: "Value"; y: 30; width: parent.width; height: 40; font.pixelSize: 28; font.bold: true }
    }

    height: 500
    visible: false

    Surface {
        id: card

        readonly property real inset: 24
        readonly property real columnWidth: (width - 2 * inset - 2 * Theme.gap) / 3

        objectName: "Card"
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.alpha(Theme.night, 0.75)

        Item {
            id: header
            objectName: "Header"
            anchors { left: parent.left; right: game.left; top: parent.top; leftMargin: card.inset; rightMargin: 10 }
            anchors.topMargin: 18
            height: 46

            Caption { id: seq; objectName: "Seq"; height: parent.height; color: Theme.gold; font.bold: true }
            Caption {
                objectName: "Title"
                anchors { left: seq.right; right: price.left; margins: 12 }
                height: parent.height
                color: Theme.text
            }
            TournamentTag { id: price; objectName: "HoldemType"; anchors.right: parent.right; tone: Theme.gold }
        }
        Row {
            id: game
            objectName: "GameType"
            anchors { right: parent.right; rightMargin: card.inset; top: header.top }
            spacing: 10

            TournamentTag { objectName: "1"; visible: text !== "" }
            TournamentTag { objectName: "SitCounter" }
        }
        Rectangle { x: card.inset; y: 76; width: parent.width - 2 * x; height: 2; color: Theme.line }

        Row {
            objectName: "Button"
            x: card.inset
            y: 90
            spacing: Theme.gap

            Column {
                objectName: "1"
                width: card.columnWidth

                Fact { objectName: "ApplyStartTimeText"; title: "신청 시작" }
                Fact { objectName: "ApplyFinishTimeText"; title: "신청 마감" }
                Fact { objectName: "GameStartTimeText"; title: "경기 시작" }
            }
            Column {
                objectName: "2"
                width: card.columnWidth

                Fact { objectName: "BuyIn"; title: "바이인" }
                Fact { objectName: "StartChip"; title: "시작 칩" }
                Fact { objectName: "TotalCount"; title: "신청 인원" }
                Fact { objectName: "LimitedUsers"; title: "최대 인원" }
            }
            Column {
                objectName: "3"
                width: card.columnWidth

                Fact { objectName: "TotalReward"; title: "총 상금"; color: Theme.gold }
                Fact { objectName: "Rate"; title: "수수료" }
                Fact { objectName: "BlindLevel"; title: "시작 블라인드" }
                Fact { objectName: "BreakTime"; title: "휴식 시간" }
            }
        }

        Button {
            objectName: "ButtonInfo"
            anchors { left: parent.left; bottom: parent.bottom; margins: card.inset; bottomMargin: 18 }
            width: card.columnWidth
            sprite: "icons/info"
            text: "상세 정보"
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: card.inset; bottomMargin: 18 }
            height: Theme.controlHeight
            spacing: Theme.gap

            Item {
                objectName: "Registered"
                width: card.columnWidth
                height: parent.height

                Icon { id: tick; anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.green }
                Label { anchors { fill: parent; leftMargin: tick.width + 10 } text: "참가 신청됨"; color: Theme.green; font.bold: true }
            }
            PrimaryButton { objectName: "ButtonApply"; width: card.columnWidth; sprite: "icons/ticket"; text: "참가 신청" }
            Button { objectName: "ButtonEnter"; width: card.columnWidth; color: Theme.green; sprite: "icons/enter"; text: "입장" }
        }
    }
}
