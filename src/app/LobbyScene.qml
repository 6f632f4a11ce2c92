import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

SceneCanvas {
    objectName: "Lobby"

    MultiLanguageToScene { sceneName: "Lobby" }

    Backdrop {}
    LobbyScreen { objectName: "Main" }
}
