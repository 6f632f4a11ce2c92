import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// The corner in which the user decides.
Item {
    readonly property alias ctrl: panel

    BettingPanel { id: panel; wavClips: ["holdem/decide", "holdem/chip"]; bettingElements: [desktop, phone] }

    BettingControls { id: desktop; objectName: "Desktop"; anchors.bottom: parent.bottom; width: parent.width; kind: panel.betType }
    BettingControls { id: phone; objectName: "Phone"; anchors.bottom: parent.bottom; width: parent.width; kind: panel.betType; phone: true }

    Button {
        objectName: "CardOpen"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        visible: false
        color: Theme.blue
        sprite: "icons/eye"
        text: "카드 오픈"
    }
}
