import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Link
import Cardroom.Lobby

// The login window of the non-public edition.
Item {
    id: form

    readonly property bool open: panel.visible

    signal registerClicked

    implicitWidth: 720
    implicitHeight: content.height + 2 * content.y

    LobbyLogin {
        id: login
        idField: idInput
        passField: passwordInput
        versionText: version
        dropDownLanguage: language
        onRegisterPressed: form.registerClicked()
    }

    Surface {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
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

                Heading { objectName: "Title"; width: language.x - Theme.gap; height: language.height; text: "로그인" }
                DropDown {
                    id: language
                    objectName: "Language"
                    anchors.right: parent.right
                    width: 330
                    sprite: "icons/globe"
                    onActivated: login.PressDropDownChange()
                }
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
                onAccepted: login.PressLogin()
            }
            Item { width: 1; height: 1 }
            PrimaryButton {
                id: loginButton
                objectName: "Login"
                width: parent.width
                height: 104
                text: "로그인"
                textColor: login.press ? "transparent" : Theme.ink
                font.pixelSize: Theme.largeText
                onClicked: login.PressLogin()
            }
            Row {
                spacing: Theme.gap

                Button {
                    objectName: "Register"
                    width: (content.width - Theme.gap) / 2
                    sprite: "icons/user_add"
                    text: "회원가입"
                    onClicked: login.PressRegister()
                }
                Button {
                    objectName: "Exit"
                    width: (content.width - Theme.gap) / 2
                    color: Theme.raised
                    sprite: "icons/exit"
                    text: "종료"
                    onClicked: login.PressExit()
                }
            }
            Caption { id: version; objectName: "Version"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }

        WaitingSuits {
            objectName: "Loging"
            anchors.horizontalCenter: parent.horizontalCenter
            y: content.y + loginButton.y + (loginButton.height - height) / 2
            color: Theme.ink
            visible: login.press
        }
    }
}
