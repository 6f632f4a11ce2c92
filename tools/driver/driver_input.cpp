// Driver: pointer and keys.
#include <QCoreApplication>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

#include "driver/driver.h"
#include "platform/clock.h"
#include "platform/stage.h"

namespace {

QQuickWindow& Window() { return Stage::Instance().Window(); }

// The topmost item that would take a press at `point`.
QQuickItem* PressTaker(QQuickItem& item, QPointF point) {
  const bool inside = item.contains(item.mapFromScene(point));
  // A point outside an item rules out its children only if the item clips; otherwise they may
  // reach beyond its bounds.
  if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside)) return nullptr;

  QList<QQuickItem*> children = item.childItems();
  // Siblings of equal z are drawn in their own order, so the sort must be stable. Children A, B
  // and C with z 0, 1 and 0 sort to A, C, B and are asked in reverse: B, C, A.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* taker = PressTaker(*child, point)) return taker;
  }
  // A text accepts presses only for the sake of links.
  const bool takes = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
  return inside && takes ? &item : nullptr;
}

void ScrollIntoView(const QQuickItem& item) {
  // Goes from the innermost list outwards, so each outer list works with the position that the
  // inner one has just given the item.
  for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
    if (!list->inherits("QQuickFlickable")) continue;
    const QPointF centre = item.mapToItem(list, item.boundingRect().center());
    const auto scroll = [&](const char* position, const char* extent, qreal at, qreal view) {
      // A centre already in view is left alone. Otherwise it is brought to the middle as far as
      // the content allows: at 700 in a view of 400, scrolled to 100 with content of 900, the aim
      // is 100 + 700 - 200 = 600, cut to the furthest position, 500.
      if (at > 0 && at < view) return;
      // Content smaller than the view would give a negative limit, and std::clamp needs its upper
      // bound not to be below the lower.
      const qreal furthest = std::max(list->property(extent).toReal() - view, 0.0);
      list->setProperty(position,
                        std::clamp(list->property(position).toReal() + at - view / 2, 0.0, furthest));
    };
    scroll("contentX", "contentWidth", centre.x(), list->width());
    scroll("contentY", "contentHeight", centre.y(), list->height());
  }
}

QPointF PointOn(const QQuickItem& item, QPointF fraction) {
  return item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()});
}

}  // namespace

QPointF Driver::Reach(const SceneObject& target, QPointF fraction) {
  // Changes since the last frame may not be laid out yet, and the checks and the point below
  // depend on current geometry.
  LayOut();
  QQuickItem* const item = target.Item();
  if (!item || !item->isVisible()) throw DriverError(target.Path() + " is hidden");
  if (!item->isEnabled()) throw DriverError(target.Path() + " is disabled");
  ScrollIntoView(*item);

  // Worked out after the scrolling, which may have moved the item.
  const QPointF point = PointOn(*item, fraction);
  if (!Window().contentItem()->contains(point)) throw DriverError(target.Path() + " is off the screen");
  QQuickItem* const taker = PressTaker(*Window().contentItem(), point);
  if (!taker) throw DriverError(target.Path() + " takes no clicks");
  // A press may land on a part of the target or on something that contains it, such as a button
  // around its label. Any other taker lies over the target.
  if (taker != item && !item->isAncestorOf(taker) && !taker->isAncestorOf(item)) {
    throw DriverError(target.Path() + " is covered by " + SceneObject(taker).Path());
  }
  return point;
}

void Driver::SendPointer(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  // A move is caused by no button, though one may be held. `held` is the state after the event, so
  // it is empty for a release.
  QMouseEvent event(type, at, at, Window().mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  // Qt derives pointer speed and double clicks from timestamps, so these follow the manual clock
  // rather than real time.
  event.setTimestamp(qRound64(Clock::Now() * 1000));
  QCoreApplication::sendEvent(&Window(), &event);
}

void Driver::Click(const SceneObject& target, QPointF fraction) {
  const QPointF point = Reach(target, fraction);
  SendPointer(QEvent::MouseButtonPress, point, Qt::LeftButton);
  SendPointer(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void Driver::Drag(const SceneObject& target, QPointF from, QPointF to) {
  constexpr int kMoves = 4;
  const QPointF start = Reach(target, from);
  // Must follow Reach(), which may scroll the target. Only the start is checked: the end may lie
  // off the target or under something else.
  const QPointF end = PointOn(*target.Item(), to);
  SendPointer(QEvent::MouseButtonPress, start, Qt::LeftButton);
  for (int move = 1; move <= kMoves; ++move) {
    SendPointer(QEvent::MouseMove, start + (end - start) * move / kMoves, Qt::LeftButton);
    // Each move gets its own frame and thus its own timestamp. A drag over 80 pixels moves 20 at a
    // time and takes four frames.
    StepFrame();
  }
  SendPointer(QEvent::MouseButtonRelease, end, Qt::NoButton);
}

void Driver::Scroll(const SceneObject& target, int notches) {
  const QPointF point = Reach(target, {0.5, 0.5});
  // Qt counts a notch as 120 units, so three notches send 360.
  QWheelEvent event(point, Window().mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Window(), &event);
}

void Driver::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Window(), &event);
  }
}

void Driver::Type(const QString& ref, const QString& text) {
  const SceneObject field = Resolve(ref);
  if (!field.IsTextField()) throw DriverError(ref + " is not a text field");
  // Called only for its checks and scrolling; the focus is set directly, without a click.
  Reach(field, {0.5, 0.5});
  field.Focus();
  // Selecting everything and deleting it makes the new text replace the old.
  QMetaObject::invokeMethod(field.Raw(), "selectAll");
  SendKey(Qt::Key_Delete, {}, {});
  // Goes by whole code points, so a character that takes two QChars still arrives as one key
  // press.
  for (const char32_t letter : text.toUcs4()) {
    SendKey(letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1));
  }
}

void Driver::Key(const QString& name) {
  static const QHash<QString, QString> kOtherNames = {
      {"Enter", "Return"}, {"Escape", "Esc"}, {"RightAlt", "Hangul"}};
  // Shift alone is a modifier and not a key sequence, so it does not go through the parser below.
  if (name == "Shift") return SendKey(Qt::Key_Shift, Qt::ShiftModifier, {});
  const QKeySequence sequence(kOtherNames.value(name, name));
  // A name such as "A, B" parses as two strokes and is refused.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
    throw DriverError("no key is called " + name);

  const Qt::Key key = sequence[0].key();
  const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
  const bool shifted = modifiers.testFlag(Qt::ShiftModifier);
  // Up to the tilde, Qt's key codes equal the ASCII codes, with letters in upper case. So "A"
  // types "a" and "Shift+A" types "A"; keys beyond that, such as F2, carry no text.
  QString text = key <= Qt::Key_AsciiTilde ? QString(QChar(key)) : QString();
  if (!shifted) return SendKey(key, modifiers, text.toLower());

  // A shifted key is wrapped in a press and release of Shift itself, for code that follows that
  // key rather than the modifiers.
  QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, modifiers);
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QCoreApplication::sendEvent(&Window(), &shiftDown);
  SendKey(key, modifiers, text);
  QCoreApplication::sendEvent(&Window(), &shiftUp);
}
