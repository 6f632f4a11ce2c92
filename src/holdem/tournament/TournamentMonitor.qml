pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The operators' list of a tournament's tables.
Item {
    id: screen

    component PageButton: Button {
        id: page

        property int number

        objectName: number
        width: 132
        text: number
        spriteSize: 32
        color: sprite === "icons/eye" ? Theme.gold : Theme.raised
    }

    objectName: "TourRoom"
    anchors.fill: parent
    anchors.margins: Theme.padding

    HmTourRoom {
        id: monitor
        root: rooms.content
        pageButtons: [page1, page2, page3, page4, page5]
        buttonSpr: ["icons/grid", "icons/eye"]
        statusText: status
        itemPref: Component {
            Button {
                width: rooms.cellWidth
                height: 124
                color: Theme.raised

                Picture { id: felt; x: Theme.gap; width: 120; height: parent.height; sprite: "felt/00" }
                Heading {
                    objectName: "Text"
                    anchors { fill: parent; leftMargin: felt.x + felt.width + 12; rightMargin: 12 }
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.largeText
                }
            }
        }
    }

    IconButton { id: back; objectName: "Out"; name: "back"; onClicked: monitor.PressOut() }
    Heading {
        anchors { left: back.right; right: refresh.left; margins: Theme.gap }
        height: back.height
        text: "토너먼트 관전"
    }
    IconButton { id: refresh; objectName: "Refresh"; x: screen.width - width; name: "refresh"; onClicked: monitor.PressF5() }

    Surface {
        anchors { fill: parent; topMargin: back.height + Theme.gap; bottomMargin: pages.height + Theme.gap }

        Icon { x: 28; y: 24; name: "users"; color: Theme.gold }
        Label { id: status; objectName: "Status"; x: 88; width: parent.width - legend.width - 140; height: 92; font.bold: true }
        Caption {
            id: legend
            x: parent.width - width - 28
            width: 280
            height: status.height
            horizontalAlignment: Text.AlignRight
            text: "테이블 번호 - 인원"
        }
        ScrollList {
            id: rooms
            anchors { fill: parent; topMargin: status.height; leftMargin: 24; rightMargin: 6; bottomMargin: Theme.gap }
            columns: Theme.portrait ? 3 : 5
        }
    }

    Row {
        id: pages
        objectName: "Pages"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 12

        PageButton { id: page1; number: 1; onClicked: monitor.PressPage1() }
        PageButton { id: page2; number: 2; onClicked: monitor.PressPage2() }
        PageButton { id: page3; number: 3; onClicked: monitor.PressPage3() }
        PageButton { id: page4; number: 4; onClicked: monitor.PressPage4() }
        PageButton { id: page5; number: 5; onClicked: monitor.PressPage5() }
    }
}
