import Cardroom.Matgo
import Cardroom.Shell

SceneCanvas {
    objectName: "MatgoScene"

    MultiLanguageToScene { sceneName: "Matgo" }

    MatgoTable {}
}
