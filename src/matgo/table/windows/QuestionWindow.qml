import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// A question with two answers. What is declared inside stands between the title and the buttons.
Item {
    id: question

    default property alias content: body.data
    property alias title: plate.title
    // Without a first caption there are no buttons.
    property alias first: firstButton.text
    property alias second: secondButton.text
    property alias firstColor: firstButton.color
    property alias secondColor: secondButton.color

    signal answered(int button)

    component AnswerButton: Button {
        width: 330
        height: 96
        font.pixelSize: Theme.largeText
    }

    anchors.fill: parent

    // Answered before anything behind it.
    children: [
        ScreenCover { anchors.fill: parent; visible: plate.visible },
        TableWindow {
            id: plate

            Item { id: body; y: 88; width: plate.width; height: buttons.visible ? 196 : 310 }
            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                y: 296
                spacing: 30
                visible: firstButton.text !== ""

                AnswerButton { id: firstButton; objectName: "Button1"; color: Theme.gold; onClicked: question.answered(0) }
                AnswerButton { id: secondButton; objectName: "Button2"; onClicked: question.answered(1) }
            }
        }
    ]
}
