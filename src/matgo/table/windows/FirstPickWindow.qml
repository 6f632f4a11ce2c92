pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Holdem
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// The four cards from which each seat picks one to decide who begins.
Area {
    id: pick

    property alias zoomButton: ctrl.eatZoomButton

    component Choice: Clickable {
        id: choice

        // The screen seat that has picked it.
        property int pickedBy: -1
        property alias sprite: face.sprite

        width: 140
        height: 224

        CardFace { id: face; anchors.fill: parent; scale: choice.hovered && choice.enabled && choice.pickedBy < 0 ? 1.05 : 1 }
        BoldLabel { y: choice.height + 6; width: choice.width; text: "나"; color: Theme.gold; visible: choice.pickedBy === 0 }
        BoldLabel { y: choice.height + 6; width: choice.width; text: "상대"; visible: choice.pickedBy === 1 }
    }
    // Stands on the card that its seat has picked.
    component FirstMark: Picture {
        id: mark

        required property Item card

        x: (card ? card.parent.x + card.x : 0) + 22
        y: 150
        width: 96
        height: 96
        sprite: "matgo/mark_first"
        visible: false

        PopIn { target: mark; from: 2.5 }
    }

    function cardOf(seat: int): Item {
        return [one, two, three, four].find(card => card.pickedBy === seat) ?? null;
    }

    objectName: "FirstSelect"

    KFirstSelect { id: ctrl; cards: [one, two, three, four]; firstMark: [ownMark, opponentMark] }

    TableWindow {
        title: "선을 정합니다. 패를 한 장 고르세요"

        Row {
            objectName: "Cards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            spacing: 36

            Choice { id: one; objectName: "1"; onClicked: ctrl.PressCard(0) }
            Choice { id: two; objectName: "2"; onClicked: ctrl.PressCard(1) }
            Choice { id: three; objectName: "3"; onClicked: ctrl.PressCard(2) }
            Choice { id: four; objectName: "4"; onClicked: ctrl.PressCard(3) }
        }
        FirstMark { id: ownMark; objectName: "First0"; card: pick.cardOf(0) }
        FirstMark { id: opponentMark; objectName: "First1"; card: pick.cardOf(1) }
    }
}
