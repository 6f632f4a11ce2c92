import QtQuick
import Cardroom.Matgo

// A seat's four piles in one, two or four lines. At the table they are named after the seat.
Area {
    id: set

    property int seat: -1
    property int lines: 1
    property real cardScale: 0.5

    readonly property bool atTable: seat >= 0
    readonly property real gap: 8
    readonly property real lineHeight: (height - (lines - 1) * gap) / lines
    // Each pile's share of its line.
    readonly property var shares: lines === 1 ? [0.16, 0.22, 0.22, 0.4] : lines === 2 ? [0.26, 0.37, 0.37, 1] : [1, 1, 1, 1]

    function widthOf(pile: int): real {
        return Math.floor((width + gap) * shares[pile] - gap);
    }

    component SetPile: Pile {
        required property Item owner
        required property int kind
        // The start of its objects' names at the table, and its row's name elsewhere.
        required property string stem
        required property string plainName

        width: owner.widthOf(kind)
        height: owner.lineHeight
        cardScale: owner.cardScale
        seat: owner.seat
        rowNames: [owner.atTable ? stem + "Root" + owner.seat : plainName]
        landingName: owner.atTable ? stem + "Pos" + owner.seat : ""
    }

    Flow {
        anchors.fill: parent
        spacing: set.gap

        SetPile { owner: set; kind: 0; caption: "광"; title: "K"; stem: "Kwang"; plainName: "K" }
        SetPile { owner: set; kind: 1; caption: "열끗"; title: "T"; stem: "10"; plainName: "10" }
        SetPile { owner: set; kind: 2; caption: "띠"; title: "F"; stem: "5"; plainName: "5" }
        SetPile {
            owner: set
            kind: 3
            caption: "피"
            title: "P"
            stem: "Pi"
            plainName: "P"
            groupName: set.atTable ? "PiRoot" : ""
            rowNames: set.atTable ? [1, 2, 3].map(row => row + "_" + set.seat) : [plainName]
        }
    }
}
