#pragma once

#include <QPointF>
#include <QString>

class QQuickItem;
class QWindow;
class SceneObject;
class ScreenCover;

// Keys and pointer as they stand in the current frame, for update steps to poll.
//
// While a ScreenCover is shown, the keys, the wheel and the buttons go only to the box of the topmost one:
// the keyboard moves into it and a key for an item behind it is held back, and a poll answers only a
// component on it, the one whose step is running. Nor does what arrived while another box was on top reach
// past that one.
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

// While this lives the polls answer for `reader`; outside it, and for null, they answer for what lies behind
// every box. The reader's item is looked up only when a box covers the screen, as every step makes one.
class Reader {
 public:
  explicit Reader(const SceneObject* reader);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

 private:
  const SceneObject* previous_;
};

// For the cover, once made.
void AddCover(ScreenCover& cover);

// For the stage.
void Watch(QWindow& window);
void BeginFrame();

}  // namespace Input
