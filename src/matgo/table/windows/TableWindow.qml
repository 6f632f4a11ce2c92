import QtQuick
import Cardroom.Holdem
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The plate of a window over the floor. It springs up when it is shown.
Rectangle {
    id: plate

    property alias title: title.text

    objectName: "Panel"
    anchors.centerIn: parent
    width: 800
    height: MatgoTheme.windowHeight
    radius: 28
    border.color: Theme.gold
    border.width: 3
    visible: false
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.night }
    }

    PopIn { target: plate; from: 0.8; duration: 160 }
    DropShadow { radius: plate.radius; shadowSize: 24; shadowDistance: 8 }
    InputBlocker {}
    BoldLabel { id: title; x: Theme.padding; y: 18; width: plate.width - 2 * x; height: 64; font.pixelSize: Theme.largeText }
}
