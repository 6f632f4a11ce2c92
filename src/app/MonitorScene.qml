import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

SceneCanvas {
    objectName: "Monitor"

    MultiLanguageToScene { sceneName: "Monitor" }

    Backdrop {}
    TournamentMonitor {}
}
