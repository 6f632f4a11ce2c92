import QtQuick
import Cardroom.Shell

// A balance that can be chosen, as one of its siblings.
Clickable {
    id: toggle

    property alias card: card

    implicitHeight: card.implicitHeight
    checkable: true
    autoExclusive: true

    BalanceCard {
        id: card
        anchors.fill: parent
        border.color: toggle.checked ? Theme.gold : Theme.line
        border.width: toggle.checked ? 4 : 2
        opacity: toggle.checked || toggle.hovered ? 1 : 0.6
    }

    Icon { x: parent.width - size - 14; y: 14; size: 32; name: "check"; color: Theme.gold; visible: toggle.checked }
}
