import QtQuick
import Cardroom.Shell
import Cardroom.Link

// The id and password panel of both editions.
Surface {
    id: panel

    default property alias besideTitle: corner.data
    readonly property alias idInput: idInput
    readonly property alias passwordInput: passwordInput
    readonly property alias version: version
    property bool busy

    signal loginClicked
    signal registerClicked
    signal exitClicked

    anchors.fill: parent
    implicitHeight: content.height + 2 * content.y
    visible: false
    opacity: visible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.InQuad } }

    Column {
        id: content
        x: 56
        y: 48
        width: parent.width - 2 * x
        spacing: 24

        Item {
            width: parent.width
            height: Theme.controlHeight + 12
            z: 1

            Heading { objectName: "Title"; width: corner.x - Theme.gap; height: Theme.controlHeight; text: "로그인" }
            Row { id: corner; anchors.right: parent.right }
        }
        TextField {
            id: idInput
            objectName: "ID"
            width: parent.width
            icon: "user"
            placeholderText: "아이디"
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            KeyNavigation.tab: passwordInput
            onAccepted: passwordInput.forceActiveFocus()
        }
        TextField {
            id: passwordInput
            objectName: "Password"
            width: parent.width
            icon: "lock"
            placeholderText: "패스워드"
            echoMode: TextInput.Password
            KeyNavigation.tab: idInput
            onAccepted: panel.loginClicked()
        }
        Item { width: 1; height: 1 }
        PrimaryButton {
            id: loginButton
            objectName: "Login"
            width: parent.width
            height: 104
            text: "로그인"
            textColor: panel.busy ? "transparent" : Theme.ink
            font.pixelSize: Theme.largeText
            onClicked: panel.loginClicked()
        }
        Row {
            spacing: Theme.gap

            Button {
                objectName: "Register"
                width: (content.width - Theme.gap) / 2
                sprite: "icons/user_add"
                text: "회원가입"
                onClicked: panel.registerClicked()
            }
            Button {
                objectName: "Exit"
                width: (content.width - Theme.gap) / 2
                color: Theme.raised
                sprite: "icons/exit"
                text: "종료"
                onClicked: panel.exitClicked()
            }
        }
        Caption { id: version; objectName: "Version"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }

    WaitingSuits {
        objectName: "Loging"
        anchors.horizontalCenter: parent.horizontalCenter
        y: content.y + loginButton.y + (loginButton.height - height) / 2
        color: Theme.ink
        visible: panel.busy
    }
}
