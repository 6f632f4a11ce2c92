#pragma once

#include "platform/component.h"

// The dialog in which the user chooses a resolution level. The browser build has none.
class WindowResolution : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(window)
  OBJECT_FIELD(resolutionText)
  OBJECT_FIELD(fullScreen)
  int current = 0;

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose() { window.SetActive(false); }
  Q_INVOKABLE void PressLeft() { Step(-1); }
  Q_INVOKABLE void PressRight() { Step(1); }
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE static int FindCurrentResolution();

 protected:
  void SetUp() override;

 private:
  void Step(int direction);
  void SetResolution(int level);
};
