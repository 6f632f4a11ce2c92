import QtQuick

// An item that covers one rectangle of the layout.
Item {
    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
