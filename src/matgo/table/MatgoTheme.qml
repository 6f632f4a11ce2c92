pragma Singleton
import QtQuick

// What the Matgo table adds to the theme.
QtObject {
    // A card on the floor. Piles and hands scale it.
    readonly property real cardWidth: 120
    readonly property real cardHeight: 192
    // How far each card of a floor slot lies to the right of the one below it.
    readonly property real floorStep: 24

    // Hollows in the mat, for piles and hands.
    readonly property color tray: "#50031a10"
    readonly property color trayLine: "#28d8ffe8"
    readonly property color matText: "#b8e6cf"
    readonly property color paper: "#fff7e2"

    readonly property real infoWidth: 430
    readonly property real infoHeight: 228
    // A window fits over the floor, so that hands and piles stay in view.
    readonly property real windowHeight: 440
}
