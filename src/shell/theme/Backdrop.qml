import Cardroom.Platform
import Cardroom.Shell

Picture {
    anchors.fill: parent
    sprite: "brand/backdrop"
    fillMode: Picture.Crop
}
