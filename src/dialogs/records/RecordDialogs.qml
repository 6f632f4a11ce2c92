import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

// The lobby's record dialogs.
Item {
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "Records" }

    HandHistory { objectName: "GameLog" }
    HallOfFame { objectName: "HallOfFame" }
    TourRanking { objectName: "TourRanking" }
    ReferredPlayers { objectName: "MyChildren" }
}
