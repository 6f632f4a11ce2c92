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
        generateMipmaps: true
        mipFilter: Texture.Linear
        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
        textureData: SpritePixels { id: pixels }
    }
}
