import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    component Entry: TextField {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        activeFocusOnTab: true
    }

    component Secret: Entry {
        icon: "lock"
        echoMode: TextInput.Password
    }

    component WithButton: RowLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 12
    }

    title: "회원가입"
    icon: "user_add"
    windowWidth: 1560
    windowHeight: Theme.portrait ? 1400 : 860
    onCloseClicked: dialog.PressNo()

    WindowRegisterUser {
        id: dialog
        idField: userId
        nickField: nick
        passField: password
        passField2: confirmation
        hPassField: exchangePassword
        phoneField: phone
        bankField: bank
        accountField: account
        depositField: holder
        codeField: code
    }

    GridLayout {
        y: Theme.gap / 2
        width: parent.width
        columns: Theme.portrait ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.padding

        WithButton {
            Entry { id: userId; objectName: "ID"; icon: "user"; placeholderText: "아이디 (4~9자)"; inputMethodHints: Qt.ImhLatinOnly }
            Button { objectName: "CheckID"; implicitWidth: 210; text: "중복확인"; onClicked: dialog.PressDuplicated_ID() }
        }
        WithButton {
            Entry { id: nick; objectName: "Nick"; icon: "emoji"; placeholderText: "닉네임 (4~7자)" }
            Button { objectName: "CheckNick"; implicitWidth: 210; text: "중복확인"; onClicked: dialog.PressDuplicated_NICK() }
        }
        Secret { id: password; objectName: "Password"; placeholderText: "암호 (4~14자)" }
        Secret { id: confirmation; objectName: "Confirmation"; visible: dialog.usePasswordConfirm; placeholderText: "암호 확인" }
        Secret { id: exchangePassword; objectName: "Exchange"; visible: dialog.useOutcomePassword; placeholderText: "환전암호 (4~14자)" }
        Entry { id: phone; objectName: "Phone"; visible: dialog.usePhone; icon: "phone"; placeholderText: "전화번호" }
        Entry { id: bank; objectName: "Bank"; visible: dialog.useDeposit; icon: "bank"; placeholderText: "은행명" }
        Entry { id: account; objectName: "Account"; visible: dialog.useDeposit; icon: "wallet"; placeholderText: "계좌번호" }
        Entry { id: holder; objectName: "Holder"; visible: dialog.useDeposit; icon: "user"; placeholderText: "예금주" }
        WithButton {
            visible: !dialog.defaultCode

            Entry { id: code; objectName: "Code"; icon: "ticket"; placeholderText: "추천인 코드" }
            Button { objectName: "NoCode"; implicitWidth: 210; text: "코드 없음"; onClicked: dialog.PressCodeNone() }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        Button { objectName: "Cancel"; text: "취소"; onClicked: dialog.PressNo() }
        PrimaryButton { objectName: "OK"; width: 420; text: "가입하기"; onClicked: dialog.PressOK() }
    }
}
