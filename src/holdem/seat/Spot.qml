import QtQuick

// Holds its children round one point of a seat. It has no name, so paths look through it.
Item {
    required property point at

    x: at.x
    y: at.y
}
