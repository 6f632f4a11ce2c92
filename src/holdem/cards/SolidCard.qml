import QtQuick
import QtQuick3D
import Cardroom.Holdem
import Cardroom.Platform

// A card that the deal flies over the table. Its back looks along its own z axis.
Node {
    id: card

    required property Geometry shape
    property alias sprite: back.sprite
    property alias color: back.diffuseColor

    objectName: "Card"
    eulerRotation.x: -90
    visible: false

    LnCardCtrl {}

    Model {
        property alias sprite: face.sprite
        property alias color: face.diffuseColor

        objectName: "Face"
        z: 0.02
        eulerRotation: Qt.vector3d(90, 180, 0)
        visible: sprite !== ""
        geometry: card.shape
        materials: SpriteMaterial { id: face; density: 0.5; ground: "white" }
    }
    Model {
        z: 0.04
        eulerRotation.x: 90
        geometry: card.shape
        materials: SpriteMaterial { id: back; density: 0.5; ground: "white" }
    }
}
