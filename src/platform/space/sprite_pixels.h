#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuick3DTextureData>

#include "platform/fields.h"

// The pixels of a sprite for a 3D material: `Texture { textureData: SpritePixels { sprite: "felt/00" } }`.
class SpritePixels : public QQuick3DTextureData {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SpritePixels(QQuick3DObject* parent = nullptr);

  LIVE_FIELD(QString, sprite)
  // Pixels for each unit of the sprite's own size.
  LIVE_FIELD(qreal, density, 1)
  // What lies behind the sprite. Unless it is opaque, the texture has transparency.
  LIVE_FIELD(QColor, ground, Qt::transparent)

 protected:
  void componentComplete() override;

 private:
  void Rasterise();
};
