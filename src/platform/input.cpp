/*
 * Turns window events into input that update steps can poll, and lets through only what the asking
 * component may have. An event filter notes each change in `arriving` with the box on top at that
 * moment, and BeginFrame() moves the lot to `thisFrame`. A poll then checks the current Reader's
 * item against both the noted box and the one on top now. Held keys, held buttons and the
 * pointer's position change as events arrive, not by frame.
 */
#include "platform/input.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/scene_object.h"
#include "platform/screen_cover.h"

namespace Input {
namespace {

// The box that was on top when an input arrived.
struct Place {
  // Kept apart from `box`, as a null box alone could mean either that nothing covered the screen
  // or that the box has since gone.
  bool covered = false;
  QPointer<QQuickItem> box;
};

template <class T>
struct Noted {
  T value;
  Place place;
};

struct Changes {
  QList<Noted<Qt::Key>> keysDown;
  QList<Noted<Qt::Key>> keysUp;
  QList<Noted<Qt::MouseButtons>> buttonsDown;
  QList<Noted<Qt::MouseButtons>> buttonsUp;
  QList<Noted<float>> wheel;
};

struct Cover {
  QPointer<ScreenCover> item;
  // The item that had the keyboard when the cover took it.
  QPointer<QQuickItem> behind;
};

Changes arriving;
Changes thisFrame;
// Each key keeps the box that was on top at its press, so one held over from a closed box stays
// unseen behind it until pressed anew.
QHash<Qt::Key, Place> heldKeys;
Qt::MouseButtons heldButtons;
QPointF pointer;
QList<Cover> covers;
// Found again only when a cover is shown, hidden or gone, so that routing an input walks no tree.
Place top;
bool restack = false;
const SceneObject* reader = nullptr;

bool Within(const QQuickItem* item, const QQuickItem& box) { return item == &box || box.isAncestorOf(item); }

// Whether `a` is drawn over `b`.
bool DrawnOver(const QQuickItem& a, const QQuickItem& b) {
  const auto path = [](const QQuickItem& item) {
    QList<const QQuickItem*> steps;
    for (const QQuickItem* step = &item; step; step = step->parentItem()) steps.prepend(step);
    return steps;
  };
  const QList<const QQuickItem*> pathA = path(a);
  const QList<const QQuickItem*> pathB = path(b);
  qsizetype shared = 0;
  while (shared < pathA.size() && shared < pathB.size() && pathA[shared] == pathB[shared]) ++shared;
  // With no shared root there is no order, so the answer is false. If the whole of `b`'s path is
  // shared, `a` is `b` or lies inside it and counts as over it.
  if (shared == 0 || shared == pathB.size()) return shared != 0;
  if (shared == pathA.size()) return false;
  const QQuickItem& branchA = *pathA[shared];
  const QQuickItem& branchB = *pathB[shared];
  // Only the branches below the last shared parent count: for root, A, x and root, B, y, A is
  // compared with B, whatever the z of x and y. At equal z the later child wins.
  if (branchA.z() != branchB.z()) return branchA.z() > branchB.z();
  const QList<QQuickItem*> siblings = pathA[shared - 1]->childItems();
  return siblings.indexOf(&branchA) > siblings.indexOf(&branchB);
}

const Place& Top() {
  // The flag is cleared as it is read, so the covers are compared once per change and later calls
  // return the stored result.
  if (!std::exchange(restack, false)) return top;
  const ScreenCover* highest = nullptr;
  for (const Cover& cover : covers) {
    if (cover.item && cover.item->isVisible() && (!highest || DrawnOver(*cover.item, *highest)))
      highest = cover.item;
  }
  top = {highest != nullptr, highest ? highest->Box() : nullptr};
  return top;
}

// A box that has gone takes its input with it.
bool Reaches(const Place& place, const QQuickItem* item) {
  return !place.covered || (place.box && item && Within(item, *place.box));
}

// Whether the component whose step is running may have an input that arrived while `place` was on top.
bool ReaderReaches(const Place& place) {
  return !place.covered || Reaches(place, reader ? reader->Item() : nullptr);
}

template <class T>
bool Reached(const Noted<T>& noted) {
  // Both tests are needed. The noted box keeps the Return that closes a box from also acting
  // behind it; the box on top now keeps a key pressed just before a box opened from acting behind
  // that one.
  return ReaderReaches(noted.place) && ReaderReaches(Top());
}

bool Has(const QList<Noted<Qt::Key>>& keys, Qt::Key key) {
  return std::ranges::any_of(
      keys, [key](const Noted<Qt::Key>& noted) { return noted.value == key && Reached(noted); });
}

bool Has(const QList<Noted<Qt::MouseButtons>>& changes, Qt::MouseButton button) {
  return std::ranges::any_of(changes, [button](const Noted<Qt::MouseButtons>& noted) {
    return noted.value.testFlag(button) && Reached(noted);
  });
}

// The keyboard follows the topmost cover, and goes back to the item behind once no cover is left over it.
void Refocus(Cover& cover) {
  restack = true;
  const QQuickWindow* const window = cover.item->window();
  if (!window) return;
  QQuickItem* const focused = window->activeFocusItem();
  QQuickItem* const box = cover.item->Box();
  const Place& now = Top();
  if (cover.item->isVisible()) {
    // A cover shown beneath another takes nothing, and focus already inside the box must not be
    // stored as the item behind.
    if (now.box != box || Within(focused, *box)) return;
    cover.behind = focused;
    return box->forceActiveFocus();
  }
  // A hidden item keeps the keyboard; the item behind gets it back unless another has taken it meanwhile.
  const QPointer<QQuickItem> item = std::exchange(cover.behind, nullptr);
  const bool untaken = !focused || focused == window->contentItem() || Within(focused, *box);
  if (item && untaken && item->isVisible() && item->isEnabled()) item->forceActiveFocus();
  // If another cover is still up, the focus just given back may lie behind it, so it moves into
  // that cover's box.
  if (now.box && !Within(window->activeFocusItem(), *now.box)) now.box->forceActiveFocus();
}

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
    arriving.keysDown.append({key, Top()});
    heldKeys.insert(key, Top());
  } else {
    arriving.keysUp.append({key, Top()});
    heldKeys.remove(key);
  }
}

void NotePointer(QPointF position, Qt::MouseButtons buttons) {
  pointer = position;
  // Presses and releases are the bits that differ from the last state. With left held and left and
  // right reported, only right counts as pressed; a plain move notes nothing.
  if (const Qt::MouseButtons pressed = buttons & ~heldButtons) arriving.buttonsDown.append({pressed, Top()});
  if (const Qt::MouseButtons lifted = heldButtons & ~buttons) arriving.buttonsUp.append({lifted, Top()});
  heldButtons = buttons;
}

// Whether a key event would reach an item behind the topmost cover.
bool HeldBack(const QObject* watched) {
  const auto* window = qobject_cast<const QQuickWindow*>(watched);
  return window && !Reaches(Top(), window->activeFocusItem());
}

class Watcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // Noted before it is held back, so that a component on the box can still poll a key that
        // the filter stops.
        NoteKey(*static_cast<QKeyEvent*>(event));
        return HeldBack(watched);
      case QEvent::InputMethod:
        return HeldBack(watched);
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
        // Angle deltas count 120 to a notch: 240 gives 2, and -60 from a finer wheel gives -0.5.
        arriving.wheel.append({static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) /
                                   static_cast<float>(QWheelEvent::DefaultDeltasPerStep),
                               Top()});
        break;
      case QEvent::FocusOut:
        // The releases may now go to another window, and without this the keys would stay held.
        // KeyUp() does not report them.
        heldKeys.clear();
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

bool KeyDown(Qt::Key key) { return Has(thisFrame.keysDown, key); }
bool KeyUp(Qt::Key key) { return Has(thisFrame.keysUp, key); }

bool KeyHeld(Qt::Key key) {
  const auto held = heldKeys.constFind(key);
  // KeyDown() catches a key pressed and released between two frames: it has already left heldKeys
  // but counts as held for this frame.
  return (held != heldKeys.cend() && Reached(Noted<Qt::Key>{key, *held})) || KeyDown(key);
}

QList<Qt::Key> KeysDown() {
  QList<Qt::Key> keys;
  for (const Noted<Qt::Key>& noted : thisFrame.keysDown) {
    if (Reached(noted)) keys.append(noted.value);
  }
  return keys;
}

bool ButtonDown(Qt::MouseButton button) { return Has(thisFrame.buttonsDown, button); }
bool ButtonUp(Qt::MouseButton button) { return Has(thisFrame.buttonsUp, button); }
// Unlike a held key, a held button has no noted box, so only the box on top now decides.
bool ButtonHeld(Qt::MouseButton button) { return heldButtons.testFlag(button) && ReaderReaches(Top()); }
QPointF PointerPosition() { return pointer; }

float Wheel() {
  float notches = 0;
  for (const Noted<float>& noted : thisFrame.wheel) {
    if (Reached(noted)) notches += noted.value;
  }
  return notches;
}

// Readers may nest: each puts back the one before it, so they must end in reverse order, as locals
// do.
Reader::Reader(const SceneObject* item) : previous_(std::exchange(reader, item)) {}
Reader::~Reader() { reader = previous_; }

void AddCover(ScreenCover& cover) {
  covers.removeIf([](const Cover& each) { return !each.item; });
  covers.append({&cover, nullptr});
  restack = true;
  QObject::connect(&cover, &QObject::destroyed, [] { restack = true; });
  QObject::connect(&cover, &QQuickItem::visibleChanged, &cover, [item = &cover] {
    const auto entry = std::ranges::find(covers, item, [](const Cover& each) { return each.item.data(); });
    if (entry != covers.end()) Refocus(*entry);
  });
}

void Watch(QWindow& window) { window.installEventFilter(new Watcher(&window)); }

// Comes before the frame's polls: the last frame's changes are dropped, read or not, and what
// arrives from here on waits for the next call.
void BeginFrame() { thisFrame = std::exchange(arriving, {}); }

}  // namespace Input
