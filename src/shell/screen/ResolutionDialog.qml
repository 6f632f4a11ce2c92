import QtQuick
import Cardroom.Shell

DialogFrame {
    id: frame

    readonly property alias dialog: dialog

    objectName: "Resolution"
    title: "화면 설정"
    icon: "window"
    windowWidth: 860
    windowHeight: 560
    onCloseClicked: dialog.WindowClose()

    WindowResolution { id: dialog; window: frame.panel; resolutionText: level; fullScreen: fullScreen }

    Column {
        anchors.centerIn: parent
        spacing: 36

        Row {
            spacing: Theme.gap

            IconButton { objectName: "Left"; name: "left"; onClicked: dialog.PressLeft() }
            Heading { id: level; objectName: "Level"; width: 440; height: Theme.controlHeight; horizontalAlignment: Text.AlignHCenter }
            IconButton { objectName: "Right"; name: "right"; onClicked: dialog.PressRight() }
        }
        Toggle { id: fullScreen; objectName: "FullScreen"; implicitHeight: Theme.controlHeight; anchors.horizontalCenter: parent.horizontalCenter; text: "전체 화면" }
        PrimaryButton { objectName: "OK"; anchors.horizontalCenter: parent.horizontalCenter; text: "확인"; onClicked: dialog.PressOK() }
    }
}
