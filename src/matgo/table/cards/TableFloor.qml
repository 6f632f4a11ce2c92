pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// The floor and the deck. Cards fly as children of this item, over both seats.
FloorGrid {
    id: floor

    required property MatgoLayout layout
    property alias players: positions.players
    readonly property var floorSlots: Array.from(slotHolder.children).filter(child => child.objectName)

    // A point of the table, given in the layout's coordinates.
    component Spot: Item {
        required property point at

        x: at.x - parent.x
        y: at.y - parent.y
    }

    function middleOf(area: rect): point {
        return Qt.point(area.x + area.width / 2, area.y + area.height / 2);
    }

    objectName: "Table"
    area: layout.floor

    GameSlot { id: offlineSeats; sitCount: 2; slot: 0 }
    KMatgoTransformCards { title: "floor"; bufferRoots: floor.floorSlots }
    KTablePostions {
        id: positions
        gameSlot: offlineSeats
        cardPref: Component { TableCard {} }
        floorRoot: floor.floorSlots
        floorStep: Qt.point(MatgoTheme.floorStep, -3)
        decRoot: deck
        handRoot: [deck, deck]
        playerRoot: [ownSpot, opponentSpot]
        highRoot: [ownLift, opponentLift]
        effects: [hit, bomb, sparkle, null, slap, ppeok, line]
    }

    Component { id: hit; CardFlash { sprite: "matgo/fx_hit"; size: 170; turn: 30 } }
    Component { id: bomb; CardFlash { sprite: "matgo/fx_bomb"; size: 520; milliseconds: 650; z: 1 } }
    Component { id: sparkle; CardFlash { sprite: "matgo/fx_sparkle"; size: 220; milliseconds: 500; turn: 40 } }
    Component { id: slap; CardFlash { sprite: "matgo/fx_slap"; size: 300; milliseconds: 350; fromScale: 0.2 } }
    Component { id: ppeok; CardFlash { sprite: "matgo/fx_ppeok"; size: 190; milliseconds: 3200; hold: 0.85 } }
    Component { id: line; CardFlash { sprite: "matgo/fx_line"; milliseconds: 220; fromScale: 0.8; hold: 0 } }

    Item {
        id: deck
        objectName: "Deck"
        x: (floor.width - width - MatgoTheme.floorStep) / 2 + (floor.threeRows ? 8 : MatgoTheme.floorStep / 2)
        y: (floor.height - height) / 2 + (floor.threeRows ? 8 : 0)
        width: MatgoTheme.cardWidth
        height: MatgoTheme.cardHeight

        KDecCtrl {}
        CardFace { sprite: "matgo/slot" }
    }
    Item {
        id: slotHolder
        objectName: "Floor"

        Repeater {
            model: 12

            Item {
                required property int index

                objectName: index
                x: floor.placeOf(index).x
                y: floor.placeOf(index).y
                width: MatgoTheme.cardWidth
                height: MatgoTheme.cardHeight
            }
        }
    }

    Spot { id: ownSpot; at: floor.middleOf(floor.layout.ownHand) }
    Spot { id: opponentSpot; at: floor.middleOf(floor.layout.opponentHand) }
    Item { id: ownLift; x: floor.width / 2 + 60; y: floor.height / 2 + 120 }
    Item { id: opponentLift; x: floor.width / 2 - 60; y: floor.height / 2 - 40 }
}
