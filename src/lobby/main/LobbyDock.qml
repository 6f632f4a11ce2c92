import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// The buttons of the lobby's dialogs, coloured by subject: money, records, news. Two rows in portrait.
LobbyBar {
    id: dock

    required property LobbyMain lobby
    readonly property color money: Qt.darker(Theme.green, 1.35)
    readonly property color records: Qt.darker(Theme.blue, 1.5)
    readonly property color news: Qt.darker(Theme.purple, 1.6)

    height: grid.height + 12
    threadOnTop: true

    Grid {
        id: grid

        readonly property real cellWidth: (dock.width - 32) / columns
        readonly property int count: 13 + (dock.lobby.shopGatewayRoot ? 1 : 0) + (dock.lobby.telegramUrl ? 1 : 0)

        x: 16
        y: 6
        columns: Theme.portrait ? Math.ceil(count / 2) : count

        DockButton { objectName: "Shop"; text: "상점"; name: "shop"; tone: Theme.gold; onClicked: dock.lobby.PressShop() }
        DockButton { objectName: "Charge"; text: "충전"; name: "deposit"; tone: dock.money; onClicked: dock.lobby.PressChargeDlg() }
        DockButton { objectName: "Outcome"; text: "환전"; name: "withdraw"; tone: dock.money; onClicked: dock.lobby.PressOutcomeDlg() }
        DockButton { objectName: "PointChange"; text: "포인트 전환"; name: "swap"; tone: dock.money; onClicked: dock.lobby.PressPointChange() }
        DockButton { objectName: "GiftTo"; text: "선물"; name: "gift"; tone: dock.money; onClicked: dock.lobby.PressGiftTo() }
        DockButton { objectName: "Receipt"; text: "영수증"; name: "receipt"; tone: dock.money; onClicked: dock.lobby.PressReceipt() }
        DockButton {
            objectName: "GoShop"
            visible: dock.lobby.shopGatewayRoot
            text: "웹 상점"
            name: "globe"
            tone: dock.money
            onClicked: dock.lobby.PressGoShop()
        }

        DockButton { objectName: "GameLog"; text: "게임 기록"; name: "history"; tone: dock.records; onClicked: dock.lobby.PressGameLogDlg() }
        DockButton { objectName: "HallOfFame"; text: "명예의 전당"; name: "trophy"; tone: dock.records; onClicked: dock.lobby.PressHallOfFameDlg() }
        DockButton { objectName: "MyChildren"; text: "추천 회원"; name: "users"; tone: dock.records; onClicked: dock.lobby.PressMyChildrenDlg() }

        DockButton { objectName: "Notice"; text: "공지사항"; name: "notice"; tone: dock.news; onClicked: dock.lobby.PressNoticeDlg() }
        DockButton { objectName: "Events"; text: "이벤트"; name: "star"; tone: dock.news; onClicked: dock.lobby.PressEventsDlg() }
        DockButton { objectName: "Banner"; text: "새소식"; name: "bell"; tone: dock.news; onClicked: dock.lobby.PressBanner() }
        DockButton { objectName: "QnA"; text: "고객센터"; name: "question"; tone: dock.news; onClicked: dock.lobby.PressQnADlg() }
        DockButton {
            objectName: "Telegram"
            visible: dock.lobby.telegramUrl
            text: "텔레그램"
            name: "send"
            tone: dock.news
            onClicked: dock.lobby.PressTelegram()
        }
    }
}
