import QtQuick
import Cardroom.Shell
import Cardroom.Link
import Cardroom.Lobby

DialogFrame {
    title: "카지노"
    icon: "dice"
    windowHeight: Theme.portrait ? 1400 : 920
    onCloseClicked: casino.WindowClose()

    WindowCasino { id: casino; loadingPanel: loading }

    CasinoGames { anchors.fill: parent; anchors.bottomMargin: 70; onChosen: game => casino.PressJoinGame(game) }
    Caption { anchors.bottom: parent.bottom; width: parent.width - loading.width; text: "카지노 게임은 브라우저에서 열립니다." }
    WaitingSuits { id: loading; objectName: "Loading"; anchors.right: parent.right; anchors.bottom: parent.bottom; visible: false }
}
