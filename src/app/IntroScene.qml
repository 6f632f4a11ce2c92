import QtQuick
import Cardroom.Shell
import Cardroom.Link
import Cardroom.Lobby

SceneCanvas {
    objectName: "Intro"

    MultiLanguageToScene { sceneName: "Intro" }
    Intro {
        id: intro
        webglMobileStarter: mobileStarter
        withTestServer: testServerMark
        tabScreen: tapScreen
        soundPermitClip: "ui/open"
    }

    Backdrop {}

    Item {
        id: layout

        // The brand stands alone until a login window opens, and then makes room for it.
        property real shift: login.open || publicLogin.open ? 1 : 0

        anchors.fill: parent

        Behavior on shift { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }

        IntroBrand {
            id: brand
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Theme.portrait ? 0 : -420 * layout.shift
            anchors.verticalCenterOffset: Theme.portrait ? -440 * layout.shift : -30
        }
        WaitingSuits {
            anchors.horizontalCenter: brand.horizontalCenter
            anchors.top: brand.bottom
            anchors.topMargin: Theme.padding
            visible: intro.connecting
        }
        LoginForm {
            id: login
            objectName: "Login"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Theme.portrait ? 0 : 480
            anchors.verticalCenterOffset: Theme.portrait ? 340 : 0
            width: Theme.portrait ? 880 : implicitWidth
            visible: !intro.isPublic
        }
        // The public edition's sign-in is made only for that edition, once its sheets are there.
        Loader {
            id: publicLogin

            readonly property bool open: item ? item.open : false
            // Handed on to the form: a Loader of Qt 6.4 cannot make a bound component, which alone may name outer ids.
            readonly property PublicLoginSheets sheets: publicSheets.item

            anchors.centerIn: login
            width: login.width
            active: intro.isPublic && publicSheets.status === Loader.Ready
            sourceComponent: PublicLoginForm { objectName: "PublicLogin"; sheets: parent.sheets }
        }
        // No web page hosts the client here, so this stands in for the page's call.
        Button {
            objectName: "PageStandIn"
            anchors.horizontalCenter: brand.horizontalCenter
            anchors.top: brand.bottom
            anchors.topMargin: Theme.gap
            width: 620
            sprite: "icons/play"
            text: "시작 (웹 페이지 대역)"
            visible: intro.awaitsPage
            onClicked: intro.GetPlayerCode("")
        }
    }

    Rectangle {
        id: testServerMark
        objectName: "TestServer"
        x: Theme.padding
        y: Theme.padding
        width: testServerText.width + 2 * Theme.padding
        height: 64
        radius: height / 2
        color: Theme.red
        visible: false

        Label { id: testServerText; anchors.centerIn: parent; text: "테스트 서버"; font.bold: true }
    }

    Loader {
        id: publicSheets
        anchors.fill: parent
        active: intro.isPublic
        sourceComponent: PublicLoginSheets { objectName: "Public" }
    }
    RegisterDialog { objectName: "Register" }

    TouchPrompt {
        id: tapScreen
        objectName: "TabScreen"
        iconName: "fullscreen"
        text: "화면을 터치하면 계속합니다"
        onClicked: intro.CloseTabScreen()
    }
    TouchPrompt {
        id: mobileStarter
        objectName: "MobileStarter"
        iconName: "play"
        text: "터치하여 시작"
        onClicked: {
            visible = false;
            intro.OpenTabScreen();
        }
    }
}
