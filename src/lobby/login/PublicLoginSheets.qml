import QtQuick
import QtQuick.Layouts
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Dialogs
import Cardroom.Lobby

// What the public edition's sign-in lays over the whole screen: the terms, and the stand-ins of the device.
Item {
    readonly property ServiceInfo terms: termsDialog.dialog
    readonly property alias signIn: signIn
    readonly property alias browser: browser

    anchors.fill: parent

    TermsDialog { id: termsDialog; objectName: "Terms" }

    Item {
        objectName: "SignIn"
        anchors.fill: parent

        StandInSignIn { id: signIn }

        StandInSheet {
            objectName: "Panel"
            visible: signIn.asking
            title: "모의 기기 로그인"
            note: "기기의 로그인 서비스를 대신하는 화면입니다."

            Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 160; sprite: "avatar/00" }
            Heading { Layout.alignment: Qt.AlignHCenter; text: signIn.userId }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Button { objectName: "Cancel"; text: "취소"; onClicked: signIn.Answer(false) }
                PrimaryButton { objectName: "OK"; text: "로그인"; onClicked: signIn.Answer(true) }
            }
        }
    }

    Item {
        objectName: "Browser"
        anchors.fill: parent

        StandInBrowser { id: browser }

        StandInSheet {
            objectName: "Panel"
            visible: browser.showing
            title: "모의 브라우저"
            note: "앱 안의 브라우저를 대신하는 화면입니다."

            Paragraph { objectName: "Page"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: browser.pageText }
            Button { objectName: "Close"; Layout.alignment: Qt.AlignHCenter; text: browser.closeCaption; onClicked: browser.PressClose() }
        }
    }
}
