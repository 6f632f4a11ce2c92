#pragma once

#include "platform/component.h"

// What the screen buttons need of the connection manager.
class FullScreenHost {
 public:
  static inline FullScreenHost* current = nullptr;

  virtual bool IsFullScreen() const = 0;
  virtual void FullScreen() = 0;
  virtual void WindowScreen() = 0;

 protected:
  FullScreenHost() { current = this; }
  ~FullScreenHost() {
    if (current == this) current = nullptr;
  }
};

// The browser build's pair of buttons for going full screen and back.
class ScreenButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(fullButton)
  OBJECT_FIELD(windowButton)
  bool full = false;

  Q_INVOKABLE void PressFull();
  Q_INVOKABLE void PressWindow();

 protected:
  void SetUp() override;

 private:
  void Show(bool isFull);
};
