#pragma once

#include <QPointF>
#include <QString>

class QQuickItem;
class QWindow;

// Keys and pointer as they stand in the current frame, for update steps to poll.
namespace Input {

// Qt::Key_Return also stands for the number pad's Enter.
bool KeyDown(Qt::Key key);
bool KeyUp(Qt::Key key);
bool KeyHeld(Qt::Key key);
// The keys that went down since the last frame, in order.
QList<Qt::Key> KeysDown();

bool ButtonDown(Qt::MouseButton button = Qt::LeftButton);
bool ButtonUp(Qt::MouseButton button = Qt::LeftButton);
bool ButtonHeld(Qt::MouseButton button = Qt::LeftButton);
// In window coordinates, y down.
QPointF PointerPosition();
// Notches since the last frame, positive away from the user.
float Wheel();

// While `barrier` is shown, no key reaches what lies behind it: it takes the keyboard and gives it back once
// hidden, a key for an item that has the keyboard behind it is held back, and the polled keys and wheel stay
// empty.
void KeepKeysWithin(QQuickItem& barrier);

// For the stage.
void Watch(QWindow& window);
void BeginFrame();

}  // namespace Input
