import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The player of a seat: portrait, name, money, score and marks.
Area {
    id: info

    // The seat's time is running.
    property bool toMove: false
    readonly property bool selecting: select.visible

    component Mark: Picture {
        width: 56
        height: 56
        // A mark that counts nothing yet still bears a figure, so it has to be very faint.
        opacity: color.a < 1 ? 0.35 : 1
    }

    objectName: "Info"
    visible: false

    Surface { anchors.fill: parent; radius: Theme.radius; border.color: info.toMove ? Theme.gold : Theme.line }
    Rectangle {
        id: select
        objectName: "Select"
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.alpha(Theme.gold, 0.1)
        border.color: Theme.gold
        border.width: 4
        visible: false
    }

    Picture { objectName: "Avatar"; x: 14; y: 14; width: 104; height: 104 }
    Label { objectName: "TextName"; x: 130; y: 18; width: 158; height: 48; font.pixelSize: 30; font.bold: true }
    Label { objectName: "TextMoney"; x: 130; y: 68; width: 158; height: 44; font.pixelSize: 30; color: Theme.gold }

    Item {
        objectName: "Mark"
        anchors.fill: parent

        Rectangle {
            objectName: "Score"
            x: info.width - width - 14
            y: 14
            width: 122
            height: 104
            radius: 14
            color: Theme.night

            BoldLabel {
                id: score
                objectName: "Text"
                anchors { fill: parent; margins: 4 }
                font.pixelSize: 52
                fontSizeMode: Text.Fit
                wrapMode: Text.WordWrap
                color: Theme.gold
            }
            BoldLabel { anchors.fill: parent; text: "0"; font.pixelSize: 52; color: Theme.line; visible: !score.text }
        }
        Mark { objectName: "선"; x: 4; y: 4; width: 50; height: 50; sprite: "matgo/mark_first" }
        Row {
            x: 14
            y: 130
            spacing: 4

            Mark { objectName: "고" }
            Mark { objectName: "흔들기" }
            Mark { objectName: "뻑" }
        }
        Row {
            anchors { right: parent.right; rightMargin: 12 }
            y: 120

            Mark { objectName: "피박"; width: 74; height: 74; sprite: "matgo/mark_pibak" }
            Mark { objectName: "광박"; width: 74; height: 74; sprite: "matgo/mark_gwangbak" }
            Mark { objectName: "멍박"; width: 74; height: 74; sprite: "matgo/mark_meongbak" }
        }
    }
    Mark { objectName: "Exit"; x: 74; y: 72; width: 50; height: 50; sprite: "matgo/mark_exit"; visible: false }

    Rectangle {
        id: bubble
        objectName: "Chat"
        x: 14
        y: 122
        width: line.width + 36
        height: line.height + 20
        radius: 20
        color: Theme.text
        visible: false

        Rectangle { x: 42; y: -8; width: 20; height: 20; rotation: 45; color: bubble.color }
        Label {
            id: line
            objectName: "Text"
            x: 18
            y: 10
            width: Math.min(Math.max(implicitWidth, 60), info.width - 64)
            color: Theme.night
            font.pixelSize: Theme.smallText
            fontSizeMode: Text.FixedSize
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
}
