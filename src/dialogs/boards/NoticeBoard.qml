import QtQuick
import Cardroom.Dialogs

// The list and the view of the notices, or of the events.
Item {
    id: board

    // Names the list's object; the view's is this and "View".
    property string name
    property string title
    property string icon
    property alias emptyText: entries.emptyText
    property alias eventPage: list.eventPage

    anchors.fill: parent

    BoardFrame {
        objectName: board.name
        title: board.title
        icon: board.icon
        onCloseClicked: list.PressLobby()

        NoticeListDlg { id: list; root: entries.content; qnaPref: entries.row; noticeView: view }

        BoardTable { id: entries; emptyIcon: board.icon }
    }

    BoardFrame {
        objectName: board.name + "View"
        title: board.title
        icon: board.icon
        onCloseClicked: list.PressLobby()

        NoticeViewDlg { id: view; titleText: sheet.titleText; contText: sheet.contentText; scorllBar: sheet.scroller; noticeList: list }

        EntrySheet { id: sheet }
        BackToListButton { onClicked: view.PressGoPrev() }
    }
}
