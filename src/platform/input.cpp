#include "platform/input.h"

#include <QKeyEvent>
#include <QSet>
#include <QWindow>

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

Qt::Key KeyOf(const QKeyEvent& event) {
  // The right Alt key goes by three names, depending on the keyboard layout.
  constexpr quint32 kRightAltScanCode = 108;
  if (event.key() == Qt::Key_Hangul || event.nativeScanCode() == kRightAltScanCode) return Qt::Key_AltGr;
  return event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
}

void NoteKey(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;
  const Qt::Key key = KeyOf(event);
  if (event.type() == QEvent::KeyPress) {
    arriving.keysDown.append(key);
    heldKeys.insert(key);
  } else {
    arriving.keysUp.append(key);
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

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        NoteKey(*static_cast<QKeyEvent*>(event));
        break;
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

void Watch(QWindow& window) { window.installEventFilter(new Watcher(&window)); }

void BeginFrame() { thisFrame = std::exchange(arriving, {}); }

}  // namespace Input
