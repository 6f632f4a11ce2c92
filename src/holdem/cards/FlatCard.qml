import QtQuick
import Cardroom.Holdem
import Cardroom.Platform

// A card of a seat's face-up row. It takes a cell narrower than its picture, so that four cards overlap.
Item {
    id: card

    required property real faceWidth
    property alias sprite: face.sprite
    property alias color: face.color
    property real yaw
    property bool pickable

    signal clicked

    height: faceWidth * 1.4

    LnCardCtrl {}

    Picture {
        id: face
        width: card.faceWidth
        height: card.height
        transform: Rotation { origin: Qt.vector3d(face.width / 2, face.height / 2, 0); axis: Qt.vector3d(0, 1, 0); angle: card.yaw }

        DropShadow { shadowSize: 5; shadowDistance: 1 }
        MouseArea { anchors.fill: parent; enabled: card.pickable; onClicked: card.clicked() }
    }
}
