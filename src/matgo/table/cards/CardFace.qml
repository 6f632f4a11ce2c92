import QtQuick
import Cardroom.Matgo
import Cardroom.Platform

// The picture of a card, face down until it is given a sprite.
Picture {
    width: MatgoTheme.cardWidth
    height: MatgoTheme.cardHeight
    sprite: "matgo/back"
    detail: scale
}
