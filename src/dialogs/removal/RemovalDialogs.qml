import QtQuick
import Cardroom.Dialogs
import Cardroom.Shell

// An operator's two dialogs in the lobby.
Item {
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "Removal" }

    NameRemovalFrame {
        id: anywhere
        objectName: "ForceOutUser"
        title: "강제 종료"
        hint: "로비에 있든 게임 중이든 그 플레이어의 접속을 끊습니다."
        onConfirmed: forceOut.PressOut()
        onCloseClicked: forceOut.PressClose()

        ForceOutUserDlg { id: forceOut; nickField: anywhere.field }
    }
    NameRemovalFrame {
        id: inLobby
        objectName: "LobbyOutUser"
        title: "로비에서 내보내기"
        hint: "로비에 있는 플레이어의 접속을 끊습니다."
        onConfirmed: lobbyOut.PressOut()
        onCloseClicked: lobbyOut.PressClose()

        LobbyOutUserDlg { id: lobbyOut; nickName: inLobby.field }
    }
}
