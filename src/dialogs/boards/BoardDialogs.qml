import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

// The lobby's boards. Each view stands above its list.
Item {
    id: boards

    // The lobby's new-message mark.
    property Item messageMark

    // The user has been through the messages: the lobby should look for unread ones again.
    signal checkNewMessage

    anchors.fill: parent

    MultiLanguageToScene { sceneName: "Boards" }

    MessageList { objectName: "MyMessage" }
    MessageView { objectName: "MyMessageWrite"; messageMark: boards.messageMark; onCheckNewMessage: boards.checkNewMessage() }
    NoticeBoard { name: "Notice"; title: "공지사항"; icon: "notice"; emptyText: "등록된 공지가 없습니다." }
    NoticeBoard { name: "Events"; title: "이벤트"; icon: "star"; emptyText: "진행 중인 이벤트가 없습니다."; eventPage: true }
    QuestionBoard {}
}
