pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Shell

// The chat line in the bottom-left corner, with the ready-made phrases and the emoticons.
Item {
    id: table

    readonly property alias ctrl: chat
    // From the bottom of the screen to the line.
    property real lineMargin: Theme.gap
    // Off at a table whose seats cannot show them.
    property bool emoticons: true
    readonly property real lineHeight: 76

    component LineButton: IconButton {
        implicitHeight: table.lineHeight
        spriteSize: 40
        color: Theme.raised
    }
    component LineField: TextField {
        width: 250
        height: table.lineHeight
        leftPadding: 16
        rightPadding: 12
        maximumLength: 60
        placeholderText: "채팅 입력"
        font.pixelSize: Theme.smallText
    }
    component LinePopup: TablePopup {
        objectName: "Panel"
        window.x: line.x
        window.y: line.y - window.height - 12
    }

    objectName: "Chat"
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "TableChat" }
    ChatCtrl {
        id: chat
        chatButtonText: switchLabel
        chatFieldNormal: field
        chatFieldGL: browserField
        chatPanel: entry
    }

    Row {
        id: line
        objectName: "ChatRoot"
        x: Theme.gap
        y: parent.height - table.lineHeight - table.lineMargin
        spacing: 8

        LineButton {
            objectName: "Switch"
            width: 132
            onClicked: chat.PressChatEnable()

            Icon { x: (parent.width - size) / 2; y: 8; size: 34; name: "chat"; color: entry.visible ? Theme.gold : Theme.muted }
            Label {
                id: switchLabel
                objectName: "Text"
                anchors { fill: parent; margins: 6; topMargin: 42 }
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
            }
        }
        Row {
            id: entry
            objectName: "Entry"
            spacing: line.spacing

            LineField {
                id: field
                objectName: "Field"
                onAccepted: if (Qt.inputMethod.visible) chat.InputValueChanged()
            }
            LineField { id: browserField; objectName: "FieldGL" }
            // The send button takes the phrases' place while there is something to send.
            LineButton {
                id: send
                objectName: "Send"
                name: "send"
                color: Theme.gold
                visible: field.length + browserField.length > 0 || field.inputMethodComposing
                onClicked: {
                    Qt.inputMethod.commit();
                    chat.PressSend();
                }
            }
            LineButton { objectName: "Phrases"; name: "list"; visible: !send.visible; onClicked: phrases.WindowOpne() }
            LineButton { objectName: "Emoji"; name: "emoji"; visible: table.emoticons; onClicked: chat.PressEmojiOpen() }
        }
    }

    Item {
        objectName: "ChatBox"
        anchors.fill: parent

        ChatBox {
            id: phrases
            root: phraseGrid
            chatBoxTxt: "Holdem"
            itemPref: Component {
                Button {
                    width: 272
                    height: 76

                    Label {
                        objectName: "Text"
                        anchors { fill: parent; margins: 12 }
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.smallText
                    }
                }
            }
        }
        LinePopup {
            onDismissed: phrases.WindowClose()

            Grid { id: phraseGrid; objectName: "List"; columns: 2; spacing: 10 }
        }
    }

    Item {
        objectName: "EmojiPicker"
        anchors.fill: parent

        EmojiCtrl { id: emoji; emojiRoot: emojiGrid }
        LinePopup {
            onDismissed: emoji.WindowClose()

            Grid {
                id: emojiGrid
                objectName: "List"
                columns: 4
                spacing: 10

                Repeater {
                    model: 16

                    Button {
                        required property int index

                        objectName: index
                        width: 116
                        height: 116
                        color: Theme.raised
                        sprite: "emoji/" + String(index).padStart(2, "0")
                        spriteSize: 92
                    }
                }
            }
        }
    }
}
