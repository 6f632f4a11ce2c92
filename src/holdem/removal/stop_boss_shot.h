#pragma once

#include "platform/component.h"

// The shell of a dialog for stopping the boss-shot event. The server has no command for that, so nothing
// opens it.
class StopBossShot : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void WindowOpen() { Object().Child(0).SetActive(true); }
  Q_INVOKABLE void WindowClose() { Object().Child(0).SetActive(false); }
  Q_INVOKABLE void PressStop() {}
};
