#pragma once

#include <QImage>
#include <QQuickItem>

#include "platform/fields.h"

// Shows a sprite. It is rasterised only when it comes into view, at the size that it has on the display, so
// it is sharp at any density. Its implicit size is the sprite's own. The pictures that a frame needs are
// rasterised side by side, on the thread pool, between its polishing and its synchronising.
class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum FillMode { Fit, Stretch, Crop };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);

  LIVE_FIELD(QString, sprite)
  // Multiplies the sprite's colours. Each tint is rasterised anew, so animate `opacity` rather than this.
  LIVE_FIELD(QColor, color, Qt::white)
  LIVE_FIELD(FillMode, fillMode, Fit)
  // How far the picture will be scaled up while it is shown, so that it stays sharp then.
  LIVE_FIELD(qreal, detail, 1)
  // Pixels for each pixel of the display. Below 1 for a picture so soft that fewer will do.
  FIELD(qreal, resolution, 1)

  // Shows `image` until a sprite is set.
  void SetImage(const QImage& image);

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void TakeSprite();
  void SetNaturalSize(QSizeF size);
  // Asks for a new frame, and for the polishing that starts rasterising before it.
  void Refresh();
  bool IsShown() const;
  QSize Pixels() const;
  QString Look(QSize pixels) const;
  QSizeF DrawnSize() const;
  qreal PixelsPerUnit() const;

  QImage image_;
  QSizeF naturalSize_;
};
