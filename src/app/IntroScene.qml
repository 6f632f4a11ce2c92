import QtQuick
import Cardroom.Platform
import Cardroom.Shell

SceneCanvas {
    objectName: "Intro"

    MultiLanguageToScene { sceneName: "Intro" }

    Backdrop {}
    Picture { anchors.centerIn: parent; sprite: "brand/logo" }
}
