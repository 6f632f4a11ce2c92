import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// One tournament of the list. Pressing it opens its card.
Item {
    visible: false

    Clickable {
        id: button
        objectName: "Row"
        anchors.fill: parent

        background: ButtonFace { button: button; tone: Theme.raised; border.color: Theme.line }

        Rectangle {
            objectName: "Cursor"
            anchors.fill: parent
            radius: Theme.radius
            color: Qt.alpha(Theme.gold, 0.08)
            border.color: Theme.gold
            border.width: 3
            visible: false
        }

        Item {
            objectName: "Header"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 12; bottomMargin: 12 }

            Picture { width: 88; height: 88; sprite: "fx/trophy"; opacity: status.state === "over" ? 0.35 : 1 }
            Label { id: seq; objectName: "Seq"; x: 104; height: 48; color: Theme.gold; font.bold: true }
            Label {
                objectName: "Title"
                anchors { left: seq.right; right: tags.left; margins: 16 }
                height: seq.height
                font.bold: true
            }
            Row {
                objectName: "GameStartTimeText"
                x: seq.x
                y: seq.height
                spacing: 8
                layoutDirection: Qt.RightToLeft

                Caption { objectName: "Value"; height: 38 }
                Icon { y: 5; name: "calendar"; size: 28; color: Theme.muted }
            }
            Row {
                id: tags
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 10

                TournamentTag { objectName: "HoldemType" }
                TournamentTag {
                    id: status
                    objectName: "GameStatus"

                    states: [
                        State { name: "open"; PropertyChanges { target: status; tone: Theme.green } },
                        State { name: "closed"; PropertyChanges { target: status; tone: Theme.blue } },
                        State { name: "over"; PropertyChanges { target: status; tone: Theme.night } }
                    ]
                }
            }
        }
    }
}
