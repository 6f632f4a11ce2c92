import QtQuick
import Cardroom.Shell

// The sunken ground of a field.
Rectangle {
    property bool focused

    radius: Theme.radius
    color: Theme.night
    border.color: focused ? Theme.gold : Theme.line
    border.width: 2
}
