#pragma once

#include "platform/component.h"

// The operator's key at a table of the desktop build: F2 opens the removal dialog.
class ManagerMain : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void PressUserOut();

 protected:
  void Update() override;
};
