// SceneObject: position, size, scale and rotation.
#include <QMatrix4x4>
#include <QQuickItem>

#include "platform/scene_object.h"

namespace {

QPointF Centre(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

// Qt Quick's y grows downwards and that of SceneObject upwards. The flip is its own inverse, so it
// serves both directions.
QPointF FlipY(QPointF point) { return {point.x(), -point.y()}; }

// What a Qt Quick item lacks: a position relative to an anchor, an offset, and a scale for each axis.
class Placement : public QQuickTransform {
  Q_OBJECT

 public:
  // A Placement is a direct child of its item, so it is found without a table and is freed with
  // the item.
  static Placement* Find(const QQuickItem& item) {
    return item.findChild<Placement*>(QString(), Qt::FindDirectChildrenOnly);
  }

  static Placement& Of(QQuickItem& item) {
    Placement* const existing = Find(item);
    return existing ? *existing : *new Placement(item);
  }

  // The anchor in the parent's coordinates. Fractions count from the bottom, hence 1 - y: in a
  // parent of 200 by 100, the anchor (0.5, 1) gives (100, 0), the middle of the top edge.
  static QPointF AnchorOf(const QQuickItem& item) {
    const Placement* const placement = Find(item);
    const QPointF anchor = placement ? placement->anchors_.center() : QPointF(0.5, 0.5);
    const QSizeF room = item.parentItem() ? item.parentItem()->size() : QSizeF(0, 0);
    return {anchor.x() * room.width(), (1 - anchor.y()) * room.height()};
  }

  void Pin(QPointF position) {
    position_ = position;
    FollowParent();
  }

  // Moves nothing by itself; the new anchors take effect at the next Place.
  void SetAnchors(const QRectF& anchors) { anchors_ = anchors; }

  void SetOffset(QPointF offset) {
    offset_ = offset;
    update();
  }

  QPointF Stretch() const { return stretch_; }

  void SetStretch(QPointF stretch) {
    stretch_ = stretch;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    // The matrix calls apply to a point in reverse order: the centre goes to the origin, the turn
    // is undone, the stretch applied, the turn restored, and the centre put back with the offset.
    // The offset is therefore not stretched.
    const QVector3D centre(Centre(item_));
    const auto turn = static_cast<float>(item_.rotation());
    matrix->translate(QVector3D(FlipY(offset_)) + centre);
    // The item's own rotation comes after this transform, but the stretch goes along the item's axes.
    matrix->rotate(turn, 0, 0, 1);
    matrix->scale(static_cast<float>(stretch_.x()), static_cast<float>(stretch_.y()));
    matrix->rotate(-turn, 0, 0, 1);
    matrix->translate(-centre);
  }

 private:
  // Until the first Pin there is no parent_ and Place returns early, so an offset or a stretch
  // alone leaves the item's position to QML.
  explicit Placement(QQuickItem& item) : QQuickTransform(&item), item_(item) {
    appendToItem(&item);
    Watch(item);
  }

  void Watch(const QQuickItem& item) {
    connect(&item, &QQuickItem::widthChanged, this, &Placement::Place);
    connect(&item, &QQuickItem::heightChanged, this, &Placement::Place);
  }

  // A change of parent is noticed here, at a Pin: the old parent's signals are dropped and the new
  // one's size is watched.
  void FollowParent() {
    if (parent_ != item_.parentItem()) {
      if (parent_) parent_->disconnect(this);
      parent_ = item_.parentItem();
      if (parent_) Watch(*parent_);
    }
    Place();
  }

  void Place() {
    // Rows, columns and layouts place their children themselves.
    if (!parent_ || parent_->inherits("QQuickBasePositioner") || parent_->inherits("QQuickLayout")) return;
    // A changed size emits a signal that calls Place again. This ends because setting an equal
    // size emits nothing.
    if (anchors_.width() > 0) item_.setWidth(anchors_.width() * parent_->width());
    if (anchors_.height() > 0) item_.setHeight(anchors_.height() * parent_->height());
    // With a parent 200 wide, the anchor at 0.5, a position of 30 and an item 40 wide, x becomes
    // 100 + 30 - 20 = 110.
    item_.setPosition(AnchorOf(item_) + FlipY(position_) - Centre(item_));
  }

  QQuickItem& item_;
  QPointer<QQuickItem> parent_;
  // Both corners lie at the parent's centre; a zero extent leaves the item's own size alone.
  QRectF anchors_{0.5, 0.5, 0, 0};
  QPointF position_;
  QPointF offset_;
  QPointF stretch_{1, 1};
};

}  // namespace

QPointF SceneObject::AnchoredPosition() const {
  const QQuickItem* const item = Item();
  // The reverse of what Place computes, taken from the item's present position, so it also works
  // for an item that was never pinned.
  return item ? FlipY(item->position() + Centre(*item) - Placement::AnchorOf(*item)) : QPointF();
}

void SceneObject::SetAnchoredPosition(QPointF position) const {
  if (QQuickItem* item = Item()) Placement::Of(*item).Pin(position);
}

void SceneObject::SetAnchors(QPointF min, QPointF max) const {
  if (!Item()) return;
  // The distance from the anchor is kept, not the place: an object 30 right of the old anchor ends
  // up 30 right of the new one.
  const QPointF position = AnchoredPosition();
  Placement::Of(*Item()).SetAnchors(QRectF(min, max));
  SetAnchoredPosition(position);
}

QPointF SceneObject::PositionIn(const SceneObject& space) const {
  if (!Item() || !space.Item()) return {};
  return FlipY(Item()->mapToItem(space.Item(), Centre(*Item())) - Centre(*space.Item()));
}

void SceneObject::SetOffset(QPointF offset) const {
  if (QQuickItem* item = Item()) Placement::Of(*item).SetOffset(offset);
}

QSizeF SceneObject::Size() const { return Item() ? Item()->size() : QSizeF(0, 0); }

void SceneObject::SetSize(QSizeF size) const {
  if (QQuickItem* item = Item()) item->setSize(size);
}

QPointF SceneObject::Scale() const {
  const QQuickItem* const item = Item();
  if (!item) return {1, 1};
  const Placement* const placement = Placement::Find(*item);
  return item->scale() * (placement ? placement->Stretch() : QPointF(1, 1));
}

void SceneObject::SetScale(qreal x, qreal y) const {
  QQuickItem* const item = Item();
  if (!item) return;
  const bool uniform = x == y;
  // An uneven scale lives in the Placement and an even one in the item, with the other set to 1,
  // because Scale() multiplies the two. An even scale does not create a Placement, but resets the
  // stretch of an existing one.
  item->setScale(uniform ? x : 1);
  if (!uniform || Placement::Find(*item))
    Placement::Of(*item).SetStretch(uniform ? QPointF(1, 1) : QPointF(x, y));
}

// Qt Quick counts degrees clockwise, hence the minus here and in SetRotation.
qreal SceneObject::Rotation() const { return Item() ? -Item()->rotation() : 0; }

void SceneObject::SetRotation(qreal degrees) const {
  if (QQuickItem* item = Item()) item->setRotation(-degrees);
}

#include "scene_object_place.moc"
