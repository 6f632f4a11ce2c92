import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// The login window of the public edition. It shows one of its panels at a time.
Item {
    id: form

    required property PublicLoginSheets sheets
    readonly property bool open: choice.visible || credentials.visible || needsCheck.visible || checking.visible

    component Step: Surface {
        default property alias buttons: column.data
        property alias icon: icon.name
        property alias title: title.text
        property alias note: note.text

        anchors.centerIn: parent
        width: parent.width
        height: column.height + 2 * column.y
        visible: false

        children: Column {
            id: column
            x: 56
            y: 56
            width: parent.width - 2 * x
            spacing: 28

            Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 110; color: Theme.gold }
            Heading { id: title; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            Paragraph { id: note; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
        }
    }

    component StepButton: PrimaryButton {
        width: parent.width
        height: 104
    }

    implicitWidth: 720
    implicitHeight: credentials.implicitHeight

    LobbyLoginPublic {
        id: login
        idField: credentials.idInput
        passField: credentials.passwordInput
        versionText: version
        loginPanel: credentials
        selectPanel: choice
        testifyNeedPanel: needsCheck
        testifyPanel: checking
        terms: form.sheets.terms
        signInService: form.sheets.signIn
        browser: form.sheets.browser
    }

    Step {
        id: choice
        objectName: "Select"
        icon: "user"
        title: "로그인"
        note: "로그인 방법을 선택하세요."

        StepButton { objectName: "Platform"; sprite: "icons/phone"; text: "기기 계정으로 로그인"; onClicked: login.PressGoogle() }
        StepButton { objectName: "Normal"; color: Theme.control; sprite: "icons/lock"; text: "아이디로 로그인"; onClicked: login.PressNormal() }
    }
    Step {
        id: needsCheck
        objectName: "TestifyNeed"
        icon: "shield"
        title: "성인 인증"
        note: "게임을 이용하려면 성인 인증이 필요합니다."

        StepButton { objectName: "Go"; text: "인증하러 가기"; onClicked: login.PressTestifyPageGo() }
    }
    Step {
        id: checking
        objectName: "Testify"
        icon: "clock"
        title: "성인 인증"
        note: "인증을 마친 뒤 아래 버튼을 눌러 주세요."

        StepButton { objectName: "Done"; text: "인증 완료"; onClicked: login.PressTestifyDone() }
    }
    CredentialsPanel {
        id: credentials
        objectName: "Panel"
        busy: login.press
        onLoginClicked: login.PressLogin()
        onRegisterClicked: login.PressRegister()
        onExitClicked: login.PressExit()
    }

    Caption {
        id: version
        objectName: "Version"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: credentials.visible ? 44 : -20
    }
}
