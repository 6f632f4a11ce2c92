pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Cardroom.Holdem
import Cardroom.Platform

// The chips' one shape and six materials, and the templates that share them.
Node {
    id: set

    readonly property var pictures: Object.keys(materialOf)
    readonly property var materialOf: ({
        "chip/00": ones, "chip/01": tens, "chip/02": hundreds,
        "chip/03": thousands, "chip/04": tenThousands, "chip/05": highest
    })

    component ChipMaterial: SpriteMaterial {
        density: 0.5
        ground: "#30343f"
    }

    BaChipPack {
        totalChip: set.pictures
        redChip: set.pictures.slice(0, 3)
        greenChip: set.pictures.slice(3, 6)
        yellowChip: set.pictures.slice(2, 6)

        chip3dPref: Component {
            Model {
                property string sprite: "chip/00"

                objectName: "Chip"
                geometry: disc
                materials: set.materialOf[sprite]

                RigidBody { size: Qt.vector3d(1.75, 0.26, 1.75) }
            }
        }
        chip3dSimplePref: Component {
            Model {
                property string sprite: "chip/00"

                objectName: "Chip"
                geometry: disc
                materials: set.materialOf[sprite]
            }
        }
    }

    RoundedSolid {
        id: disc
        cornerSteps: 7
        profile: [Qt.point(0, 0.125), Qt.point(0.97, 0.125), Qt.point(0.97, 0.125), Qt.point(1.02, 0.08),
                  Qt.point(1.02, -0.08), Qt.point(0.97, -0.125), Qt.point(0.97, -0.125), Qt.point(0, -0.125)]
    }

    ChipMaterial { id: ones; sprite: "chip/00" }
    ChipMaterial { id: tens; sprite: "chip/01" }
    ChipMaterial { id: hundreds; sprite: "chip/02" }
    ChipMaterial { id: thousands; sprite: "chip/03" }
    ChipMaterial { id: tenThousands; sprite: "chip/04" }
    ChipMaterial { id: highest; sprite: "chip/05" }
}
