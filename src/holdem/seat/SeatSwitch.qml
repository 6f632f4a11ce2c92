import QtQuick
import Cardroom.Shell

// A tick box on a plate of its own, so that it reads over the felt.
Toggle {
    id: toggle

    leftPadding: indicator.width + 24
    rightPadding: 10
    indicator.x: 10
    visible: false

    background: Surface {
        radius: Theme.radius
        border.color: toggle.checked ? Theme.gold : Theme.line
    }
}
