import QtQuick
import Cardroom.Shell
import Cardroom.Extras

// The wheel prototype. It stands alone: no server, no sign-in and no money.
SceneCanvas {
    objectName: "Wheel"

    component KeyHint: Row {
        property alias key: key.text
        property alias text: hint.text

        spacing: 12

        FieldFace {
            width: 56
            height: 56
            radius: 10

            Label { id: key; anchors.centerIn: parent; color: Theme.gold; font.bold: true }
        }
        Caption { id: hint; height: 56 }
    }

    MultiLanguageToScene { sceneName: "Wheel" }

    Backdrop {}

    Grid {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 16
        columns: Theme.portrait ? 1 : 2
        columnSpacing: 110
        rowSpacing: Theme.gap
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Column {
            spacing: Theme.gap

            NumberWheel { objectName: "WheelCtrl"; anchors.horizontalCenter: parent.horizontalCenter; width: Theme.portrait ? 780 : 840 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.padding

                KeyHint { key: "P"; text: "돌리기" }
                KeyHint { key: "O"; text: "흔들며 멈추기" }
                KeyHint { key: "I"; text: "되돌아 멈추기" }
            }
        }

        WheelBetting { objectName: "Betting" }
    }
}
