import QtQuick
import QtQuick3D
import Cardroom.Platform

// A matt surface that bears a sprite.
DefaultMaterial {
    id: material

    property alias sprite: pixels.sprite
    property alias density: pixels.density
    property alias ground: pixels.ground

    diffuseMap: Texture {
        id: texture

        generateMipmaps: true
        mipFilter: Texture.Linear
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
        textureData: SpritePixels { id: pixels }
    }
    // Qt Quick 3D never reads the transparency of texture data, and draws such a surface as opaque: the clear
    // parts of the sprite would cut holes into what lies behind. An opacity map has it blended.
    opacityMap: pixels.ground.a < 1 ? texture : null
    opacityChannel: Material.A
}
