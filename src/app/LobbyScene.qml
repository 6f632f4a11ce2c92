import QtQuick
import Cardroom.Shell

SceneCanvas {
    objectName: "Lobby"

    MultiLanguageToScene { sceneName: "Lobby" }

    Backdrop {}
}
