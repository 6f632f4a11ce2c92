import QtQuick
import Cardroom.Holdem
import Cardroom.Platform
import Cardroom.Shell

// What lies under the 3D view: the room, the table's shadow and, where 3D cannot be drawn, a flat table.
Item {
    id: ground

    required property TableLayout layout
    required property TableSpace space

    Backdrop {}

    Item {
        id: outline
        x: ground.width / 2 + ground.layout.outline.x
        y: ground.height / 2 + ground.layout.outline.y
        width: ground.layout.outline.width
        height: ground.layout.outline.height

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 60
            width: 256
            height: 256
            sprite: "fx/shadow"
            // A soft gradient, and scaled up far.
            resolution: 0.25
            transform: Scale { origin: Qt.vector3d(128, 128, 0); xScale: outline.width / 130; yScale: outline.height / 130 }
        }
        Picture {
            anchors.centerIn: parent
            width: Math.max(outline.width, outline.height)
            height: Math.min(outline.width, outline.height)
            rotation: ground.layout.portrait ? -90 : 0
            visible: !ground.space.drawn
            sprite: ground.space.felt
            fillMode: Picture.Stretch
        }
    }
}
