import QtQuick
import QtQuick.Layouts
import Cardroom.Platform
import Cardroom.Shell

Item {
    readonly property alias service: adverts

    objectName: "Adverts"
    anchors.fill: parent

    StandInAdverts { id: adverts }

    StandInSheet {
        objectName: "Panel"
        visible: adverts.showing
        title: "모의 광고"
        note: "실제 광고를 대신하는 화면입니다."

        Picture { Layout.fillWidth: true; Layout.preferredHeight: 300; sprite: "games/holdem" }

        FieldFace {
            Layout.fillWidth: true
            implicitHeight: 20

            Rectangle { width: parent.width * adverts.progress; height: parent.height; radius: height / 2; color: Theme.gold }
        }

        Button { objectName: "Close"; Layout.alignment: Qt.AlignHCenter; text: "그만 보기"; onClicked: adverts.PressClose() }
    }
}
