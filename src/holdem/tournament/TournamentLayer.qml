import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// Everything that a tournament or a sit-and-go adds to the hold'em table.
Item {
    readonly property alias blindUp: holder

    objectName: "BlindUp"
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "TableTournament" }
    LnBlindUp { id: holder }
    TournamentPanelMgr {
        eluminatedPanel: eliminated
        winnerPanel: winner
        readPanel: ready
        breakTime: pause.ctrl
        realTimeRanking: ranking.ctrl
        rebuyin: rebuy.ctrl
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.portrait ? 20 : -40
        spacing: 16

        TableNotice { objectName: "Tournablindup"; icon: "up"; tone: Theme.red; text: "블라인드가 올랐습니다" }
        TableNotice { objectName: "TournaWait"; icon: "users"; text: "다른 플레이어를 기다리는 중입니다" }
        TableNotice { objectName: "WaitFinish"; icon: "clock" }
        TableNotice { id: ready; objectName: "Ready"; icon: "play"; tone: Theme.green; text: "곧 시작합니다" }
    }

    BreakWindow { id: pause }
    LiveRanking { id: ranking }
    RebuyWindow { id: rebuy }

    ResultBanner {
        id: eliminated
        objectName: "ExitRanking"
        sprite: "emoji/08"
        title: "탈락했습니다"
        text: "다음 토너먼트에서 다시 만나요"
        prize: false
    }
    ResultBanner { objectName: "SemiWinner"; sprite: "fx/medal_2"; title: "입상했습니다"; text: "상금이 지급되었습니다" }
    ResultBanner { id: winner; objectName: "Winner"; sprite: "fx/trophy"; title: "토너먼트 우승" }
    ResultBanner { objectName: "WinnerSitAndGo"; sprite: "fx/trophy"; title: "축하합니다" }
    ResultBanner {
        objectName: "ExitSitAndGo"
        sprite: "emoji/08"
        title: "탈락했습니다"
        text: "다음 게임에 다시 도전하세요"
        prize: false
    }
}
