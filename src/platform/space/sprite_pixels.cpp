#include "platform/space/sprite_pixels.h"

#include <QPainter>

#include "platform/assets.h"
#include "platform/space/space.h"

SpritePixels::SpritePixels(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
  setFormat(RGBA8);
  connect(this, &SpritePixels::spriteChanged, this, &SpritePixels::Rasterise);
  connect(this, &SpritePixels::densityChanged, this, &SpritePixels::Rasterise);
}

void SpritePixels::componentComplete() {
  QQuick3DTextureData::componentComplete();
  Rasterise();
}

void SpritePixels::Rasterise() {
  if (!isComponentComplete() || sprite.isEmpty() || !Space::CanDraw()) return;
  QImage image = Assets::Render(sprite, (Assets::SizeOf(sprite) * density).toSize().expandedTo({1, 1}));
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), ground);
  }
  // A texture's first row is its lowest.
  image = std::move(image).mirrored().convertToFormat(QImage::Format_RGBA8888);

  setSize(image.size());
  setHasTransparency(ground.alpha() < 255);
  setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}
