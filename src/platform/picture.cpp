#include "platform/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

#include "platform/assets.h"
#include "platform/screen_canvas.h"

namespace {

constexpr qreal kLargestSide = 2048;

QImage Tinted(QImage image, QRgb tint) {
  if (tint == qRgb(255, 255, 255)) return image;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                  qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
  }
  return image;
}

// Sizes go in steps of an eighth of an octave, so that a picture that grows is not rasterised every frame.
QSize RasterSize(QSizeF pixels) {
  const qreal side = std::max({pixels.width(), pixels.height(), 1.0});
  const qreal stepped = std::min(std::exp2(std::ceil(std::log2(side) * 8) / 8), kLargestSide);
  return (pixels * (stepped / side)).toSize().expandedTo({1, 1});
}

// Pictures that look the same share a texture, which lives as long as one of them shows it.
template <class Make>
std::shared_ptr<QSGTexture> SharedTexture(const QString& look, Make make) {
  static QHash<QString, std::weak_ptr<QSGTexture>> textures;
  std::shared_ptr<QSGTexture> texture = textures.value(look).lock();
  if (!texture) {
    textures.removeIf([](const auto& entry) { return entry.value().expired(); });
    texture.reset(make());
    textures.insert(look, texture);
  }
  return texture;
}

// The opacity node carries the tint's alpha.
struct PictureNode : QSGOpacityNode {
  explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {
    image->setFiltering(QSGTexture::Linear);
  }

  void Show(std::shared_ptr<QSGTexture> next) {
    image->setTexture(next.get());
    if (!image->parent()) appendChildNode(image);
    texture = std::move(next);
  }

  QSGImageNode* image;
  std::shared_ptr<QSGTexture> texture;
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::spriteChanged, this, &Picture::TakeSprite);
  connect(this, &Picture::colorChanged, this, &Picture::update);
  connect(this, &Picture::fillModeChanged, this, &Picture::update);
  connect(this, &Picture::detailChanged, this, &Picture::update);
}

void Picture::TakeSprite() {
  image_ = {};
  SetNaturalSize(sprite.isEmpty() ? QSizeF(0, 0) : Assets::SizeOf(sprite));
}

void Picture::SetImage(const QImage& image) {
  set_sprite({});
  image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  SetNaturalSize(image.size());
}

void Picture::SetNaturalSize(QSizeF size) {
  naturalSize_ = size;
  setImplicitSize(size.width(), size.height());
  update();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) update();
}

QSizeF Picture::DrawnSize() const {
  if (fillMode == Stretch) return size();
  return naturalSize_.scaled(size(), fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

qreal Picture::PixelsPerUnit() const {
  // Never less than the canvas's scale: a picture that pops up is first drawn while it is still small.
  const qreal shown = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
  return std::max(shown, ScreenCanvas::ScaleAround(*this) * detail) * window()->effectiveDevicePixelRatio();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!isVisible() || naturalSize_.isEmpty() || size().isEmpty()) {
    delete old;
    return nullptr;
  }

  const QSizeF drawn = DrawnSize();
  const QSize pixels = image_.isNull() ? RasterSize(drawn * PixelsPerUnit() * resolution) : image_.size();
  const QString source = image_.isNull() ? sprite : QString::number(image_.cacheKey());
  const QString look =
      QString("%1 %2x%3 %4").arg(source).arg(pixels.width()).arg(pixels.height()).arg(color.rgb());

  auto* const node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  node->Show(SharedTexture(look, [&] {
    const QImage image = Tinted(image_.isNull() ? Assets::Render(sprite, pixels) : image_, color.rgb());
    return window()->createTextureFromImage(image);
  }));
  node->setOpacity(color.alphaF());

  QRectF whole({0, 0}, drawn);
  whole.moveCenter(boundingRect().center());
  const QRectF inView = whole & boundingRect();
  const QTransform toPixels =
      QTransform::fromTranslate(-whole.x(), -whole.y()) *
      QTransform::fromScale(pixels.width() / drawn.width(), pixels.height() / drawn.height());
  node->image->setRect(inView);
  node->image->setSourceRect(toPixels.mapRect(inView));
  return node;
}
