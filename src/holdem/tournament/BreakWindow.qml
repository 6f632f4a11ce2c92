import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

Item {
    readonly property alias ctrl: pause

    component Digits: Heading { font.pixelSize: 128 }

    objectName: "TournaBreakTime"
    anchors.fill: parent

    HmTourBreakTime { id: pause; minText: minutes; secText: seconds; dotText: dot; reStartText: heading }

    Surface {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 680
        height: content.height + 2 * Theme.padding
        visible: false

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: 8

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "clock"; size: 96; color: Theme.gold }
            Heading {
                id: heading
                objectName: "Heading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                text: "BREAK TIME"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Digits { id: minutes; objectName: "Min"; text: "04" }
                Digits { id: dot; objectName: "Dot" }
                Digits { id: seconds; objectName: "Sec"; text: "59" }
            }
        }
    }
}
