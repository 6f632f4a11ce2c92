pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// Prizes or the final ranking on one tab, blind levels on the other.
Surface {
    id: panel

    readonly property alias window: window
    readonly property real inset: 16

    component Line: Rectangle {
        width: parent?.width ?? 0
        height: 56
        radius: 10
        color: Theme.raised
    }

    // The text of one of a line's four columns, or of `span` of them.
    component Cell: Label {
        property int column
        property int span: 1

        x: column * parent.width / 4
        width: span * parent.width / 4
        height: parent.height
        leftPadding: column === 0 ? 16 : 4
        rightPadding: column === 0 ? 0 : 16
        horizontalAlignment: column === 0 ? Text.AlignLeft : Text.AlignRight
        font.pixelSize: Theme.smallText
    }

    component Head: Cell { color: Theme.muted }

    radius: Theme.radius
    visible: false

    WindowTournaRight {
        id: window
        itemPref1: placeLine
        itemPref2: blindLine
        root: list.content
        headerImg: [payoutHeads, blindHeads]
    }

    Component {
        id: placeLine

        Line {
            Cell { id: place; objectName: "Seq"; font.bold: true }
            Picture {
                x: 52
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                sprite: ["1", "2", "3"].includes(place.text) ? "fx/medal_" + place.text : ""
            }
            Cell { objectName: "Reward"; column: 1; span: 3; color: Theme.gold; font.bold: true }
        }
    }
    Component {
        id: blindLine

        Line {
            Cell { objectName: "Level"; color: Theme.gold; font.bold: true }
            Cell { objectName: "SB"; column: 1 }
            Cell { objectName: "BB"; column: 2 }
            Cell { objectName: "Enti"; column: 3 }
        }
    }

    Row {
        id: tabs

        readonly property real tabWidth: (width - height) / 2 - spacing

        x: panel.inset
        y: panel.inset
        width: parent.width - 2 * x
        height: Theme.controlHeight
        spacing: 10

        Button {
            objectName: "ButtonReward"
            width: tabs.tabWidth
            height: tabs.height
            color: payoutHeads.visible ? Theme.gold : Theme.raised
            text: "상금"
            onClicked: window.PressReward()
        }
        Button {
            objectName: "ButtonBlind"
            width: tabs.tabWidth
            height: tabs.height
            color: blindHeads.visible ? Theme.gold : Theme.raised
            text: "블라인드"
            onClicked: window.PressBlind()
        }
        IconButton { objectName: "ButtonExit"; implicitHeight: tabs.height; name: "close"; color: Theme.raised; onClicked: window.WindowClose() }
    }

    Item {
        id: heads
        anchors { left: tabs.left; top: tabs.bottom }
        width: list.content.width
        height: 56

        Item {
            id: payoutHeads
            objectName: "RewardHeader"
            anchors.fill: parent

            Head { text: "순위" }
            Head { column: 1; span: 3; text: "상금" }
        }
        Item {
            id: blindHeads
            objectName: "BlindHeader"
            anchors.fill: parent

            Head { text: "레벨" }
            Head { column: 1; text: "SB" }
            Head { column: 2; text: "BB" }
            Head { column: 3; text: "Ante" }
        }
    }

    ScrollList {
        id: list
        anchors { left: tabs.left; right: parent.right; top: heads.bottom; bottom: parent.bottom }
        anchors { rightMargin: 6; bottomMargin: panel.inset }
        spacing: 6
        onContentHeightChanged: contentY = 0
    }
}
