import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Link
import Cardroom.Extras

// One test client: its account, its chips and the button for its next step.
Surface {
    id: row

    readonly property bool seated: client.stage === TournaCtrl.Seated
    readonly property bool idle: client.stage === TournaCtrl.SignedOut || client.stage === TournaCtrl.Waiting

    height: 140
    color: Theme.raised
    border.color: seated ? Theme.green : Theme.line

    WebSocketClient {}
    TournaCtrl { id: client; text1: account; text2: button }

    Picture {
        id: avatar
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100
        sprite: "avatar/" + String(Number(row.objectName) % 16).padStart(2, "0")
        opacity: account.text ? 1 : 0.25
    }

    Column {
        anchors { left: avatar.right; right: button.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }

        Label { id: account; objectName: "Text"; width: parent.width; font.bold: true }
        Row {
            spacing: 10
            visible: client.money > 0

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "chip"; size: 32; color: Theme.gold }
            Label { objectName: "Chips"; text: client.money.toLocaleString(Qt.locale("en"), "f", 0); color: Theme.gold }
        }
    }

    Button {
        id: button
        objectName: "Button"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        color: row.seated ? Theme.green : row.idle ? Theme.control : Theme.gold
    }
}
