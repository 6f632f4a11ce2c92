import Cardroom.Shell

Button {
    property string name

    implicitWidth: implicitHeight
    horizontalPadding: 0
    sprite: name ? "icons/" + name : ""
}
