import QtQuick
import Cardroom.Shell

// Covers the screen while an advert loads.
Item {
    id: wait
    objectName: "AdvertWait"
    anchors.fill: parent
    visible: false

    Scrim {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "refresh"
            size: 96
            color: Theme.gold

            RotationAnimation on rotation { running: wait.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
        }
        Label { text: "광고를 불러오는 중입니다." }
    }
}
