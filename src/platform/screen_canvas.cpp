/*
 * Derives the scale of the canvas from its parent's size and the reference resolution, then sizes
 * the canvas so that, once scaled, it fills the parent exactly. itemChange moves the size
 * connections over to each new parent, and Cover runs again whenever that parent's size or one of
 * the three live fields changes.
 */
#include "platform/screen_canvas.h"

#include <cmath>

#include "platform/picture.h"

ScreenCanvas::ScreenCanvas(QQuickItem* parent) : QQuickItem(parent) {
  setTransformOrigin(TopLeft);
  connect(this, &ScreenCanvas::referenceResolutionChanged, this, &ScreenCanvas::Cover);
  connect(this, &ScreenCanvas::matchChanged, this, &ScreenCanvas::Cover);
  connect(this, &ScreenCanvas::leastSizeChanged, this, &ScreenCanvas::Cover);
}

qreal ScreenCanvas::ScaleAround(const QQuickItem& item) {
  for (const QQuickItem* step = &item; step; step = step->parentItem()) {
    if (qobject_cast<const ScreenCanvas*>(step)) return step->scale();
  }
  return 1;
}

void ScreenCanvas::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemParentHasChanged) return;
  if (covered_) covered_->disconnect(this);
  covered_ = data.item;
  if (!covered_) return;
  connect(covered_, &QQuickItem::widthChanged, this, &ScreenCanvas::Cover);
  connect(covered_, &QQuickItem::heightChanged, this, &ScreenCanvas::Cover);
  Cover();
}

void ScreenCanvas::Cover() {
  if (!covered_ || covered_->size().isEmpty() || referenceResolution.isEmpty()) return;
  const QSizeF room = covered_->size();
  // With a room of 2400x1200, a reference of 1920x1080 and match 1, factor is 1200 / 1080, about
  // 1.11, and the canvas measures 2160x1080. A leastSize of 2400x1000 lowers factor to 1, and the
  // canvas then measures 2400x1200.
  qreal factor = std::pow(room.width() / referenceResolution.width(), 1 - match) *
                 std::pow(room.height() / referenceResolution.height(), match);
  if (!leastSize.isEmpty()) {
    factor = std::min({factor, room.width() / leastSize.width(), room.height() / leastSize.height()});
  }

  setSize(room / factor);
  if (qFuzzyCompare(factor, scale())) return;
  setScale(factor);
  for (const SceneObject& object : SceneObject(this).Descendants()) {
    if (auto* picture = qobject_cast<Picture*>(object.Raw())) picture->update();
  }
}
