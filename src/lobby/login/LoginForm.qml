import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// The login window of the non-public edition.
Item {
    readonly property bool open: panel.visible

    implicitWidth: 720
    implicitHeight: panel.implicitHeight

    LobbyLogin {
        id: lobbyLogin
        idField: panel.idInput
        passField: panel.passwordInput
        versionText: panel.version
        dropDownLanguage: language
    }

    CredentialsPanel {
        id: panel
        objectName: "Panel"
        busy: lobbyLogin.press
        onLoginClicked: lobbyLogin.PressLogin()
        onRegisterClicked: lobbyLogin.PressRegister()
        onExitClicked: lobbyLogin.PressExit()

        DropDown {
            id: language
            objectName: "Language"
            width: 330
            sprite: "icons/globe"
            onActivated: lobbyLogin.PressDropDownChange()
        }
    }
}
