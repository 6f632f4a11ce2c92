import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

// The list of the user's questions, the view of one and the form for a new one.
Item {
    anchors.fill: parent

    BoardFrame {
        objectName: "QnA"
        title: "고객센터"
        icon: "question"
        onCloseClicked: list.PressLobby()

        QnAListDlg { id: list; root: questions.content; qnaPref: questions.row; pageText: pageNumber; qnaView: view; qnaWrite: form }

        BoardTable {
            id: questions
            anchors.bottomMargin: Theme.controlHeight + Theme.gap
            answerTitle: "답변"
            emptyText: "문의한 내용이 없습니다."
            emptyIcon: "chat"
        }
        Row {
            anchors.bottom: parent.bottom

            IconButton { objectName: "ButtonPrev"; name: "left"; onClicked: list.PressPrev() }
            Label { id: pageNumber; objectName: "TextPage"; width: 100; height: Theme.controlHeight; horizontalAlignment: Text.AlignHCenter; text: "1" }
            IconButton { objectName: "ButtonNext"; name: "right"; onClicked: list.PressNext() }
        }
        PrimaryButton {
            objectName: "ButtonWrite"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            sprite: "icons/edit"
            text: "문의하기"
            onClicked: list.PressQnAWrite()
        }
    }

    BoardFrame {
        objectName: "QnAView"
        title: "문의 내용"
        icon: "question"
        onCloseClicked: list.PressLobby()

        QnAViewDlg { id: view; titleText: sheet.titleText; contText: sheet.contentText; repText: answer }

        EntrySheet {
            id: sheet

            Rectangle {
                width: parent.width
                height: answer.y + Math.max(answer.height, waiting.height) + 28
                radius: Theme.radius
                color: Theme.raised

                Icon { x: 28; y: 24; name: "chat"; size: 40; color: Theme.green }
                Label { x: 84; y: 24; height: 40; text: "운영자 답변"; color: Theme.green; font.bold: true }
                RichLabel { id: answer; objectName: "TextAnswer"; x: 28; y: 84; width: parent.width - 2 * x }
                Paragraph { id: waiting; x: answer.x; y: answer.y; width: answer.width; visible: !answer.text; text: "답변을 기다리고 있습니다."; color: Theme.muted }
            }
        }
        BackToListButton { onClicked: view.PressGoPrev() }
    }

    BoardFrame {
        objectName: "QnAWrite"
        title: "문의하기"
        icon: "edit"
        onCloseClicked: form.PressGoPrev()

        QnAWriteDlg { id: form; titleInput: subject; contInput: question }

        TextField { id: subject; objectName: "InputTitle"; width: parent.width; placeholderText: "제목"; onTextChanged: form.SetTitleStr(text) }
        ScrollList {
            id: scroller
            anchors.fill: parent
            anchors.topMargin: Theme.controlHeight + Theme.gap
            anchors.bottomMargin: anchors.topMargin
            anchors.rightMargin: -18

            TextArea {
                id: question
                objectName: "InputContent"
                width: parent.width
                height: Math.max(implicitHeight, scroller.height)
                placeholderText: "궁금한 내용을 적어 주세요"
                onTextChanged: form.SetContentStr(text)
                onCursorRectangleChanged: scroller.reveal(cursorRectangle.y - padding, cursorRectangle.bottom + padding)
            }
        }
        BackToListButton { onClicked: form.PressGoPrev() }
        PrimaryButton {
            objectName: "ButtonWrite"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            sprite: "icons/send"
            text: "보내기"
            onClicked: form.PressWrite()
        }
    }
}
