import QtQuick
import Cardroom.Matgo

// Lays its children, which are scaled cards, over each other from left to right.
Grid {
    // From one card's left edge to the next.
    property real step: 30

    rows: 1
    columnSpacing: step - MatgoTheme.cardWidth
}
