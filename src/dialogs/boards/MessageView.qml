import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

BoardFrame {
    id: view

    property Item messageMark

    signal checkNewMessage

    title: "쪽지"
    icon: "mail"
    onCloseClicked: dialog.WindowClose()

    MyMessageWrite {
        id: dialog
        titleText: sheet.titleText
        contentsText: sheet.contentText
        answerField: answer
        noAnswers: [answer, acknowledge]
        messageMark: view.messageMark
        onCheckNewMessage: view.checkNewMessage()
    }

    EntrySheet { id: sheet }

    BackToListButton { id: back; onClicked: dialog.PressGoPrev() }
    TextField {
        id: answer
        objectName: "Answer"
        anchors.left: back.right
        anchors.right: acknowledge.left
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        y: back.y
        placeholderText: "답변"
    }
    PrimaryButton {
        id: acknowledge
        objectName: "ButtonWrite"
        anchors.right: parent.right
        y: back.y
        sprite: "icons/check"
        text: "확인"
        onClicked: dialog.PressWrite()
    }
}
