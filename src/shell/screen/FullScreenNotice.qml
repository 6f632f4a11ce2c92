import QtQuick
import Cardroom.Shell

Item {
    component Notice: Button {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: 900
        visible: false
    }

    anchors.fill: parent

    FullScreenDlg { id: dialog }

    Notice {
        objectName: "Full"
        sprite: "icons/fullscreen"
        text: visible ? Language.translate("전체 화면은 브라우저에서 전환됩니다.") : ""
        onClicked: dialog.PressClose()
    }
    Notice {
        objectName: "Window"
        sprite: "icons/window"
        text: visible ? Language.translate("창 모드는 브라우저에서 전환됩니다.") : ""
        onClicked: dialog.PressClose()
    }
}
