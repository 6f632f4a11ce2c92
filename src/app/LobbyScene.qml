import QtQuick
import Cardroom.Shell
import Cardroom.Lobby
import Cardroom.Matgo

SceneCanvas {
    objectName: "Lobby"

    MultiLanguageToScene { sceneName: "Lobby" }

    Backdrop {}
    LobbyScreen { objectName: "Main"; onReplaysClicked: replays.ctrl.WindowOpen() }
    MatgoReplayList { id: replays }
    CasinoHome { objectName: "CasinoHome" }
}
