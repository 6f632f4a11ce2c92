import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    title: "알림"
    icon: "bell"
    windowWidth: 980
    windowHeight: 900
    onCloseClicked: popup.PressClose()

    WindowPopupImg { id: popup; backImg: picture; notOpen: toggle }

    Picture { id: picture; objectName: "Picture"; anchors.fill: parent; anchors.bottomMargin: close.height + 28 }
    Toggle { id: toggle; objectName: "NotOpen"; implicitHeight: Theme.controlHeight; anchors.verticalCenter: close.verticalCenter; text: "하루 동안 보지 않기" }
    PrimaryButton {
        id: close
        objectName: "Close"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: "닫기"
        onClicked: popup.PressClose()
    }
}
