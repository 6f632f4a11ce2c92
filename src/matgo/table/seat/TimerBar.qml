import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// A bar that shrinks while somebody's time runs, and turns red towards its end.
Item {
    id: bar

    readonly property alias ctrl: timer
    readonly property bool running: box.visible
    property real length: 390

    objectName: "Timer"
    width: length
    height: 14

    BaTimer { id: timer; timerType: BaTimer.Bar; tTime: 15 }

    Rectangle {
        id: box
        objectName: "BoxBar"
        anchors.fill: parent
        radius: 7
        color: Theme.night

        Rectangle {
            objectName: "GreenBar"
            width: bar.length
            height: 14
            radius: 7
            color: width > bar.length / 2 ? Theme.green : width > bar.length / 4 ? Theme.gold : Theme.red
        }
    }
}
