import QtQuick
import Cardroom.Shell
import Cardroom.Link
import Cardroom.Lobby

// What lasts for the whole run: the settings, the shared services and packs, and what is drawn over every scene.
Item {
    id: main

    component SceneRoot: Item {
        anchors.fill: parent
        visible: false
    }

    anchors.fill: parent

    GameSetting {}
    ProjectSetting {}
    MultiLanguage {}
    SceneMain {}
    SceneMgr {
        roots: [startRoot, lobbyRoot, tableRoot, monitorRoot]
        fadePanel: curtain.fadePanel
        sceneFolder: Qt.resolvedUrl(".")
    }
    WakeLockBridge {}
    WebMobileStarter {}
    ButtonAudioClip { clickClip: ["ui/click", "ui/click_soft", "ui/click_chip"] }
    Binding { target: Theme; property: "portrait"; value: main.height > main.width }

    SharedPacks {}
    ServerLink { id: link; objectName: "Link"; netErrorPanel: netError }
    LobbyGlobalWindow {}

    SceneRoot { id: startRoot }
    SceneRoot { id: lobbyRoot }
    SceneRoot { id: tableRoot }
    SceneRoot { id: monitorRoot }

    FadeCurtain { id: curtain; objectName: "Fade" }

    SceneCanvas {
        objectName: "Overlay"

        Item {
            anchors.fill: parent

            InputToGLInput { dialog: Component { InputDialog { objectName: "Input" } } }
        }
        FullScreenNotice { objectName: "FullScreen" }
        NetErrorPanel { id: netError; objectName: "NetError"; onReLoginClicked: link.manager.PressNetErrorReLogin() }
        AlertBox { objectName: "Alert" }
    }
}
