pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// A mark for each seat round the rim of a small table. The named children are the marks of seated players.
Item {
    id: marks

    property int seats
    readonly property int mostSeats: 9
    readonly property real markSize: Theme.portrait ? 46 : 36

    // The top left corner of a seat's mark. Seat 0 is at the bottom.
    function place(seat: int): point {
        const angle = 2 * Math.PI * seat / Math.min(Math.max(seats, 1), mostSeats);
        return Qt.point((width * (1 - 0.98 * Math.sin(angle)) - markSize) / 2, (height * (1 + 1.04 * Math.cos(angle)) - markSize) / 2);
    }

    anchors.fill: parent

    Repeater {
        model: Math.min(Math.max(marks.seats, 0), marks.mostSeats)

        Rectangle {
            required property int index

            x: marks.place(index).x
            y: marks.place(index).y
            width: marks.markSize
            height: width
            radius: width / 2
            color: Theme.night
            border.color: Theme.muted
            border.width: 2
        }
    }
    Repeater {
        model: marks.seats > 0 ? marks.mostSeats : 0

        Rectangle {
            required property int index

            objectName: index + 1
            x: marks.place(index).x
            y: marks.place(index).y
            width: marks.markSize
            height: width
            radius: width / 2
            color: Theme.gold

            Icon { anchors.centerIn: parent; name: "user"; size: parent.width * 0.7; color: Theme.ink }
        }
    }
}
