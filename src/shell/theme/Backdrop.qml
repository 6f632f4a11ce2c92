import Cardroom.Platform

Picture {
    anchors.fill: parent
    sprite: "brand/backdrop_light"
    fillMode: Picture.Crop
    resolution: 0.25

    Picture { anchors.fill: parent; sprite: "brand/backdrop_pattern"; fillMode: Picture.Crop }
}
