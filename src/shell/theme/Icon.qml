import Cardroom.Platform
import Cardroom.Shell

// A square picture of assets/pictures/icons.
Picture {
    property string name
    property real size: 44

    width: size
    height: size
    sprite: name ? "icons/" + name : ""
    color: Theme.text
}
