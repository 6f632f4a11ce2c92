import QtQuick

// Where everything stands. Points are canvas units from the middle of the screen, y down, and hold at every
// screen shape: the camera's view widens with the canvas, and the table keeps its size in it.
QtObject {
    required property bool portrait

    readonly property size leastSize: portrait ? Qt.size(1100, 2000) : Qt.size(2040, 1100)

    // ---- The camera ----

    // Degrees below the horizontal, and how far it stands from the point that it looks at.
    readonly property real pitch: portrait ? 58 : 56
    readonly property real distance: portrait ? 170 : 90
    // Canvas units for one unit of the table at that point.
    readonly property real zoom: portrait ? 22 : 27.5
    readonly property real tableScale: portrait ? 1.2 : 1
    // How far behind that point the middle of the table lies.
    readonly property real setBack: portrait ? 8.2 : 2.6

    readonly property real sinPitch: Math.sin(pitch * Math.PI / 180)
    readonly property real cosPitch: Math.cos(pitch * Math.PI / 180)
    readonly property vector3d eye: Qt.vector3d(0, distance * sinPitch, distance * cosPitch + setBack)

    function fieldOfView(canvasHeight: real): real {
        return 2 * Math.atan(canvasHeight / 2 / (zoom * distance)) * 180 / Math.PI;
    }

    // The place on the felt that is seen at `spot`.
    function onFelt(spot: point): vector3d {
        const focus = zoom * distance;
        const down = focus * sinPitch + spot.y * cosPitch;
        const ahead = focus * cosPitch - spot.y * sinPitch;
        return eye.plus(Qt.vector3d(spot.x, -down, -ahead).times(eye.y / down));
    }

    // ---- The middle ----

    readonly property point deck: portrait ? Qt.point(0, -330) : Qt.point(0, -270)
    readonly property point pot: portrait ? Qt.point(0, -150) : Qt.point(0, -220)
    readonly property point board: portrait ? Qt.point(0, 50) : Qt.point(0, -30)
    readonly property real boardCardWidth: portrait ? 124 : 136
    // The table's outline, for the flat picture that stands in when nothing can be drawn in 3D.
    readonly property rect outline: portrait ? Qt.rect(-430, -810, 860, 1440) : Qt.rect(-880, -400, 1760, 720)

    // ---- The seats ----

    // By display position, clockwise, with the user's at the bottom.
    readonly property var nine: portrait
        ? ring([place(190, -770, 110, -580), place(425, -525, 195, -440), place(425, -195, 205, -245),
                place(420, 300, 185, 240)])
        : ring([place(260, -392, 275, -212), place(700, -295, 490, -200), place(880, -20, 620, -50),
                place(580, 200, 320, 140)])
    readonly property var six: portrait
        ? [place(0, -780, 0, -570), ...ring([place(430, -400, 200, -360), place(425, 280, 190, 235)])]
        : [place(0, -410, -250, -245), ...ring([place(740, -270, 510, -180), place(760, 160, 490, 110)])]
    readonly property var three: portrait ? ring([place(420, -500, 180, -400)]) : ring([place(720, -280, 480, -180)])

    function place(seatX: real, seatY: real, betX: real, betY: real): var {
        return {seat: Qt.point(seatX, seatY), bet: Qt.point(betX, betY)};
    }

    // The places of the right side, then the user's, then their mirror images.
    function ring(right: var): var {
        const own = portrait ? place(0, 615, 0, 295) : place(0, 432, 0, 132);
        const left = right.map(each => place(-each.seat.x, each.seat.y, -each.bet.x, each.bet.y)).reverse();
        return [...right, own, ...left];
    }
}
