import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    readonly property alias dialog: dialog

    title: "비밀번호 입력"
    icon: "lock"
    windowWidth: 820
    windowHeight: 500
    onCloseClicked: dialog.WindowClose()

    WindowRoomPassword { id: dialog; password: field }

    Column {
        width: parent.width
        spacing: 28

        Label { width: parent.width; text: "비밀번호가 있는 방입니다"; color: Theme.muted }
        TextField {
            id: field
            objectName: "Password"
            width: parent.width
            icon: "lock"
            echoMode: TextInput.Password
            placeholderText: "방 비밀번호"
            onAccepted: dialog.PressOK()
        }
    }
    DialogButtons { onCancelled: dialog.WindowClose(); onAccepted: dialog.PressOK() }
}
