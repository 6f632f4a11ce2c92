import QtQuick
import Cardroom.Matgo

// The places of the twelve floor slots around the deck, which lies in the middle. The first eight are dealt to;
// the others lie further out.
Area {
    id: grid

    readonly property bool threeRows: height >= 3 * MatgoTheme.cardHeight + 30
    readonly property real columnPitch: Math.min((width - 2 * MatgoTheme.floorStep) / (threeRows ? 5 : 7), 230)
    readonly property real rowPitch: Math.min((height - 8) / (threeRows ? 3 : 2), 236)
    readonly property var cells: threeRows
        ? [[-1, -1], [0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-2, -0.5], [2, -0.5], [-2, 0.5], [2, 0.5]]
        : [[-2, -0.5], [-1, -0.5], [1, -0.5], [2, -0.5], [-2, 0.5], [-1, 0.5], [1, 0.5], [2, 0.5], [-3, -0.5], [3, -0.5], [-3, 0.5], [3, 0.5]]

    // The top-left corner of a slot's first card. A slot stands a little to the left, as it grows to the right.
    function placeOf(slot: int): point {
        const [column, row] = cells[slot];
        return Qt.point((width - MatgoTheme.cardWidth - MatgoTheme.floorStep) / 2 + column * columnPitch,
                        (height - MatgoTheme.cardHeight) / 2 + row * rowPitch);
    }
}
