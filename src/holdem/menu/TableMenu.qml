import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// The menu of either table: its button and the room's title in the top-left corner, and the top-up window.
Item {
    id: table

    readonly property alias ctrl: menu
    property bool topUp: true
    // How far the title may reach to the right.
    property real titleWidth: Theme.portrait ? 560 : 440

    component MenuRow: Clickable {
        id: row

        property string sprite
        property alias label: label.text
        property color tone: Theme.control

        width: 380
        height: Theme.controlHeight
        background: ButtonFace { button: row; tone: row.tone }

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; sprite: row.sprite }
        Label { id: label; objectName: "Text"; x: 88; width: row.width - 104; height: row.height; font.bold: true }
    }

    objectName: "MainMenu"
    anchors.fill: parent

    MultiLanguageToScene { sceneName: "TableMenu" }
    MainMenu { id: menu; useSubMenus: true; addChipRoot: table.topUp ? topUpWindow.ctrl : null }

    IconButton {
        id: opener
        objectName: "ButtonMenu"
        x: Theme.gap
        y: Theme.gap
        name: "menu"
        color: exitRow.reserved ? Theme.red : Theme.control
        onClicked: menu.PressOpenSubMenus()
    }

    Row {
        anchors { left: opener.right; leftMargin: 12; verticalCenter: opener.verticalCenter }

        TablePlate {
            objectName: "RoomInfo"
            width: title.width + 2 * Theme.gap
            height: 64
            visible: false

            TextMetrics { id: fullTitle; text: title.text; font: title.font }
            Label {
                id: title
                objectName: "Text"
                anchors.centerIn: parent
                width: Math.min(fullTitle.advanceWidth + 4, table.titleWidth)
                font.pixelSize: Theme.smallText
                font.bold: true
            }
        }
        Picture { objectName: "Tournamark"; width: 80; height: 80; sprite: "marks/tournament"; visible: false }
    }

    TablePopup {
        objectName: "SubMenus"
        window.x: opener.x
        window.y: opener.y + opener.height + 12
        onDismissed: menu.PressCloseSubMenus()

        Column {
            objectName: "Right"
            spacing: 12

            MenuRow {
                objectName: "ButtonAddMoney"
                sprite: "icons/chip"
                label: "머니 추가"
                onClicked: {
                    menu.PressCloseSubMenus();
                    menu.PressAddChip();
                }
            }
            MenuRow {
                objectName: "ButtonSound"
                label: "소리끄기"

                CheckButton { buttonSpr: ["icons/sound_off", "icons/sound_on"]; isOn: true }
            }
            MenuRow {
                id: exitRow

                readonly property bool reserved: sprite === "icons/close"

                objectName: "ButtonExit"
                label: "나가기"
                tone: reserved ? Theme.red : Theme.control

                CheckButton { buttonSpr: ["icons/exit", "icons/close"] }
            }
        }
    }

    AddChipsWindow { id: topUpWindow }
}
