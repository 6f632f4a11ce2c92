#include "platform/input.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

namespace Input {
namespace {

struct Changes {
  QList<Qt::Key> keysDown;
  QList<Qt::Key> keysUp;
  Qt::MouseButtons buttonsDown;
  Qt::MouseButtons buttonsUp;
  float wheel = 0;
};

Changes arriving;
Changes thisFrame;
QSet<Qt::Key> heldKeys;
Qt::MouseButtons heldButtons;
QPointF pointer;
QList<QPointer<QQuickItem>> barriers;

bool Within(const QQuickItem* item, const QQuickItem& barrier) {
  return item == &barrier || barrier.isAncestorOf(item);
}

bool Shown(const QPointer<QQuickItem>& barrier) { return barrier && barrier->isVisible(); }

bool AnyBarrierShown() { return std::ranges::any_of(barriers, Shown); }

// Whether a shown barrier keeps the keys from `focused`.
bool HeldBack(const QQuickItem* focused) {
  return std::ranges::any_of(barriers, [focused](const QPointer<QQuickItem>& barrier) {
    return Shown(barrier) && !Within(focused, *barrier);
  });
}

Qt::Key KeyOf(const QKeyEvent& event) {
  // The right Alt key goes by three names, depending on the keyboard layout.
  constexpr quint32 kRightAltScanCode = 108;
  if (event.key() == Qt::Key_Hangul || event.nativeScanCode() == kRightAltScanCode) return Qt::Key_AltGr;
  return event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
}

void NoteKey(const QKeyEvent& event, bool heldBack) {
  if (event.isAutoRepeat()) return;
  const Qt::Key key = KeyOf(event);
  if (event.type() == QEvent::KeyPress) {
    if (heldBack) return;
    arriving.keysDown.append(key);
    heldKeys.insert(key);
  } else {
    if (!heldBack) arriving.keysUp.append(key);
    heldKeys.remove(key);
  }
}

void NotePointer(QPointF position, Qt::MouseButtons buttons) {
  pointer = position;
  arriving.buttonsDown |= buttons & ~heldButtons;
  arriving.buttonsUp |= heldButtons & ~buttons;
  heldButtons = buttons;
}

class Watcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        NoteKey(*static_cast<QKeyEvent*>(event), AnyBarrierShown());
        const auto* window = qobject_cast<QQuickWindow*>(watched);
        return window && HeldBack(window->activeFocusItem());
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        NotePointer(mouse->position(), mouse->buttons());
        break;
      }
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        const bool lifted = event->type() == QEvent::TouchEnd;
        NotePointer(static_cast<QTouchEvent*>(event)->point(0).position(),
                    lifted ? Qt::NoButton : Qt::LeftButton);
        break;
      }
      case QEvent::Wheel:
        arriving.wheel += static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) /
                          static_cast<float>(QWheelEvent::DefaultDeltasPerStep);
        break;
      case QEvent::FocusOut:
        heldKeys.clear();
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

bool KeyDown(Qt::Key key) { return thisFrame.keysDown.contains(key); }
bool KeyUp(Qt::Key key) { return thisFrame.keysUp.contains(key); }
bool KeyHeld(Qt::Key key) { return heldKeys.contains(key) || KeyDown(key); }
QList<Qt::Key> KeysDown() { return thisFrame.keysDown; }

bool ButtonDown(Qt::MouseButton button) { return thisFrame.buttonsDown.testFlag(button); }
bool ButtonUp(Qt::MouseButton button) { return thisFrame.buttonsUp.testFlag(button); }
bool ButtonHeld(Qt::MouseButton button) { return heldButtons.testFlag(button); }
QPointF PointerPosition() { return pointer; }
float Wheel() { return thisFrame.wheel; }

void KeepKeysWithin(QQuickItem& barrier) {
  barriers.removeAll(nullptr);
  barriers.append(&barrier);
  const auto behind = std::make_shared<QPointer<QQuickItem>>();
  QObject::connect(&barrier, &QQuickItem::visibleChanged, &barrier, [&barrier, behind] {
    const QQuickWindow* const window = barrier.window();
    if (!window) return;
    QQuickItem* const focused = window->activeFocusItem();
    if (barrier.isVisible()) {
      if (Within(focused, barrier)) return;
      *behind = focused;
      return barrier.forceActiveFocus();
    }
    // A hidden item keeps the keyboard; the item behind gets it back unless another has taken it meanwhile.
    const QPointer<QQuickItem> item = std::exchange(*behind, nullptr);
    const bool untaken = !focused || focused == window->contentItem() || Within(focused, barrier);
    if (item && untaken && item->isVisible() && item->isEnabled()) item->forceActiveFocus();
  });
}

void Watch(QWindow& window) { window.installEventFilter(new Watcher(&window)); }

void BeginFrame() {
  thisFrame = std::exchange(arriving, {});
  // Nor does a key that came before a barrier showed act behind it, nor the wheel, which the pointer's
  // blocker does not stop from reaching those who poll it.
  if (AnyBarrierShown()) {
    thisFrame.keysDown.clear();
    thisFrame.keysUp.clear();
    thisFrame.wheel = 0;
  }
}

}  // namespace Input
