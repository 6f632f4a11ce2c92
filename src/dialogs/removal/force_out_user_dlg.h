#pragma once

#include "platform/component.h"

// Lets an operator in the lobby put a player out of the service, wherever that player is.
class ForceOutUserDlg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(nickField)

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void PressOut();
  Q_INVOKABLE void PressClose() { Object().Child(0).SetActive(false); }
};
