import QtQuick
import Cardroom.Shell
import Cardroom.Link

// The connection manager with its channels, the error log and the hosting page's address. They last for the run.
Item {
    readonly property alias manager: manager
    property alias netErrorPanel: manager.netErrorPanel

    WebSocketClientMgr { id: manager; clients: [mainChannel, tournamentChannel] }
    GameLog {}

    Item {
        id: mainChannel
        objectName: "Main"

        WebSocketClient {}
        GameSlot {}
    }
    Item {
        id: tournamentChannel
        objectName: "Tournament"

        WebSocketClient {}
        GameSlot {}
    }
    Item {
        objectName: "URLParameters"

        URLParameters {}
    }
}
