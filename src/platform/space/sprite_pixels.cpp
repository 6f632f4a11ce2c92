#include "platform/space/sprite_pixels.h"

#include <QPainter>

#include "platform/assets.h"
#include "platform/space/space.h"

SpritePixels::SpritePixels(QQuick3DObject* parent) : QQuick3DTextureData(parent) {
  setFormat(RGBA8);
  connect(this, &SpritePixels::spriteChanged, this, &SpritePixels::Rasterise);
  connect(this, &SpritePixels::densityChanged, this, &SpritePixels::Rasterise);
  connect(this, &SpritePixels::groundChanged, this, &SpritePixels::Rasterise);
}

void SpritePixels::componentComplete() {
  QQuick3DTextureData::componentComplete();
  Rasterise();
}

namespace {

// The pixels of a sprite at a size on a ground, bottom row first. Surfaces that look the same share them, as
// long as one of them shows them.
QByteArray Pixels(const QString& sprite, QSize size, const QColor& ground) {
  static QHash<QString, QByteArray> made;
  const QString look =
      QString("%1 %2x%3 %4").arg(sprite).arg(size.width()).arg(size.height()).arg(ground.rgba());
  if (const auto found = made.constFind(look); found != made.cend()) return *found;
  made.removeIf([](const auto& entry) { return entry.value().isDetached(); });

  QImage image = Assets::Render(sprite, size);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), ground);
  }
  // A texture's first row is its lowest.
  image = std::move(image).mirrored().convertToFormat(QImage::Format_RGBA8888);
  return *made.insert(look,
                      QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

}  // namespace

void SpritePixels::Rasterise() {
  if (!isComponentComplete() || sprite.isEmpty() || !Space::CanDraw()) return;
  const QSize size = (Assets::SizeOf(sprite) * density).toSize().expandedTo({1, 1});
  setSize(size);
  setHasTransparency(ground.alpha() < 255);
  setTextureData(Pixels(sprite, size, ground));
}
