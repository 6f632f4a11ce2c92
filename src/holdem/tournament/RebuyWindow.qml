import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

DialogFrame {
    readonly property alias ctrl: rebuy

    objectName: "TournaRebuyin"
    title: "리바인"
    icon: "refresh"
    closable: false
    windowWidth: 860
    windowHeight: 600

    HmTourReBuyin { id: rebuy; panelRoot: offer; remainCounter: remaining }

    Row {
        id: offer
        objectName: "Offer"
        spacing: Theme.padding

        Picture { width: 260; height: 280; sprite: "fx/coins_3" }
        Column {
            objectName: "Text"
            anchors.verticalCenter: parent.verticalCenter
            width: 480

            Paragraph { width: parent.width; text: "칩을 모두 잃었습니다.\n리바인 하시겠습니까?" }
            Heading { objectName: "TextTime"; width: parent.width; color: Theme.gold; font.pixelSize: 84 }
            Caption { id: remaining; objectName: "Remaining"; width: parent.width }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        Button { objectName: "Out"; width: 380; text: "포기하기"; onClicked: rebuy.PressOut() }
        PrimaryButton { objectName: "Go"; width: 380; text: "리바인"; onClicked: rebuy.PressGo() }
    }
}
