import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

BoardFrame {
    title: "쪽지함"
    icon: "mail"
    onCloseClicked: dialog.PressLobby()

    MyMessageDlg { id: dialog; root: messages.content; qnaPref: messages.row; pager: pages.pager }

    BoardTable {
        id: messages
        anchors.bottomMargin: pages.height + Theme.gap
        answerTitle: "답변"
        emptyText: "받은 쪽지가 없습니다."
        emptyIcon: "mail"
    }
    PageRow { id: pages; objectName: "Pages"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter }
}
