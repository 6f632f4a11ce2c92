import QtQuick
import Cardroom.Matgo
import Cardroom.Platform

// A card of the deck, the floor or a pile.
Item {
    id: card

    property alias sprite: face.sprite

    width: MatgoTheme.cardWidth
    height: MatgoTheme.cardHeight

    KCardCtrl {}
    DropShadow { visible: shadowSize > 0 }
    // A tilted picture has a stepped edge, which this rim smooths.
    Rectangle { anchors { fill: parent; margins: -1 } radius: 10; color: "#8f1118"; antialiasing: true }
    // It is drawn at three sizes only, however smoothly it grows: filed, lying and held up.
    CardFace { id: face; detail: card.scale < 0.6 ? 0.5 : card.scale < 1.2 ? 1 : 3 }
}
