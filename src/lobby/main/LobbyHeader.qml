import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// Who the user is, what they own, and the buttons for messages, settings and leaving.
LobbyBar {
    id: header

    required property LobbyMain lobby
    readonly property alias profile: profile
    readonly property alias nick: nick
    readonly property alias winFigure: winFigure
    readonly property alias avatar: avatar
    readonly property alias flag: flag
    readonly property alias messageMark: messageMark
    readonly property Text money: moneyPill.amount
    readonly property Text points: pointsPill.amount
    readonly property Text casinoMoney: casinoPill.amount

    signal resolutionClicked

    height: Theme.portrait ? 244 : 136

    Item {
        id: profile
        objectName: "Profile"
        x: 24
        y: 12
        width: Theme.portrait ? buttons.x - x - Theme.gap : 380
        height: 112

        Rectangle {
            width: 112
            height: 112
            radius: 56
            color: Theme.gold

            Picture { id: avatar; objectName: "Avatar"; anchors.fill: parent; anchors.margins: 4 }
            Picture { id: flag; objectName: "Flag"; x: 76; y: 80; width: 48; height: 32 }
        }
        Label {
            id: nick
            objectName: "Nick"
            x: 140
            y: 6
            width: parent.width - x
            height: 56
            font.pixelSize: Theme.largeText
            font.bold: true
        }
        Row {
            x: nick.x
            y: 64
            spacing: 12

            Caption { text: "승률"; visible: !["GPoint", "PanCounter"].includes(header.lobby.userInfoAttrib) }
            Caption { id: winFigure; objectName: "Win"; color: Theme.gold; font.bold: true }
        }
    }

    Row {
        id: wallet

        readonly property real room: Theme.portrait ? header.width - 2 * x : buttons.x - x - Theme.gap
        readonly property real share: (room - 2 * spacing) / 3
        // In portrait the pills have a row of their own to fill.
        readonly property real pillWidth: Theme.portrait ? share : Math.min(340, share)

        objectName: "Wallet"
        x: Theme.portrait ? profile.x : profile.x + profile.width + Theme.gap
        y: Theme.portrait ? 138 : 24
        spacing: 14

        WalletPill {
            id: moneyPill
            objectName: "Money"
            width: wallet.pillWidth
            sprite: "fx/coin"
            title: "보유 머니"
            amount.color: Theme.gold
        }
        WalletPill { id: pointsPill; objectName: "Points"; width: wallet.pillWidth; sprite: "fx/star"; title: "포인트" }
        WalletPill { id: casinoPill; objectName: "Casino"; width: wallet.pillWidth; sprite: "chip/04"; title: "카지노 머니" }
    }

    Row {
        id: buttons
        x: header.width - width - 24
        y: 24
        spacing: 12

        IconButton {
            objectName: "MyMessage"
            name: "mail"
            onClicked: header.lobby.PressMyMessage()

            Rectangle {
                id: messageMark
                objectName: "Mark"
                x: parent.width - 24
                y: -8
                width: 32
                height: 32
                radius: 16
                visible: false
                color: Theme.red
                border.color: Theme.text
                border.width: 3
            }
        }
        IconButton { objectName: "Setup"; name: "settings"; onClicked: header.lobby.PressSetupDlg() }
        IconButton {
            objectName: "Resolution"
            name: "window"
            onClicked: header.resolutionClicked()

            PlatformHidden { offPlatform: [Device.Browser] }
        }
        ScreenButtons {}
        IconButton { objectName: "Exit"; name: "exit"; onClicked: header.lobby.PressExit() }
    }
}
