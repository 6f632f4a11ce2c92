pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    id: frame

    readonly property list<int> looks: [0, 1, 2, 3]
    // The ace of spades, the king of hearts and the queen of diamonds.
    readonly property list<string> sampleCards: ["39", "25", "37"]

    title: "설정"
    icon: "settings"
    windowWidth: 1320
    windowHeight: 1020
    onCloseClicked: dialog.WindowClose()

    WindowSetup {
        id: dialog
        tableColor: felts.choices
        frontCard: faces.choices
        backCard: backs.choices
        avataRoot: avatars
        flagRoot: flags
        tabButton: tabRow.tabs
        windowRoot: [tablePage, avatars, flags]
        avataPref: Component { SetupChoice { width: avatars.cell.width; height: avatars.cell.height; inset: 8 } }
        flagPref: Component { SetupChoice { width: flags.cell.width; height: flags.cell.height; inset: 32 } }
    }

    component ChoiceGrid: Grid {
        readonly property size cell: Qt.size((width + spacing) / columns - spacing, (height + spacing) / rows - spacing)

        anchors.fill: parent
        visible: false
        columns: 4
        spacing: 14
    }

    TabRow { id: tabRow; objectName: "Tabs"; width: parent.width; titles: ["테이블", "아바타", "국기"] }

    Item {
        anchors.fill: parent
        anchors.topMargin: tabRow.height + Theme.gap
        anchors.bottomMargin: buttons.height + Theme.gap

        Column {
            id: tablePage
            width: parent.width
            spacing: 12

            SetupLookRow { id: felts; objectName: "Felt"; title: "테이블 색상"; looks: frame.looks.map(look => [`felt/0${look}`]) }
            SetupLookRow {
                id: faces
                objectName: "Front"
                title: "카드 앞면"
                looks: frame.looks.map(look => frame.sampleCards.map(card => `cards${look + 1}/${card}`))
            }
            SetupLookRow {
                id: backs
                objectName: "Back"
                title: "카드 뒷면"
                looks: frame.looks.map(look => [`card_back/0${look}`, `card_back/0${look}`])
            }
        }
        ChoiceGrid { id: avatars; objectName: "Avatars"; rows: 4 }
        ChoiceGrid { id: flags; objectName: "Flags"; rows: 3 }
    }

    DialogButtons { id: buttons; onCancelled: dialog.WindowClose(); onAccepted: dialog.PressOk() }
}
