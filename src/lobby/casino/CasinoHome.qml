import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// Covers the lobby until the user chooses hold'em; a tab at the lobby's edge leads back.
Item {
    anchors.fill: parent
    visible: casino.inUse

    CasinoMain { id: casino; mainPanel: main; holdemPanel: holdem }

    Backdrop {
        id: main
        objectName: "Main"

        InputBlocker {}
        Picture { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.padding; height: 150; sprite: "brand/logo" }
        CasinoGames {
            anchors.fill: parent
            anchors.margins: 2 * Theme.padding
            anchors.topMargin: logo.height + 2 * Theme.padding
            withHoldem: true
            onChosen: game => casino.PressJoinGame(game)
        }
    }

    IconButton {
        id: holdem
        objectName: "Home"
        anchors.verticalCenter: parent.verticalCenter
        x: -Theme.radius
        width: 64
        height: 140
        visible: false
        name: "left"
        color: Theme.gold
        onClicked: visible = false
    }
}
