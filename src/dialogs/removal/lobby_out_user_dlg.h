#pragma once

#include "platform/component.h"

// Lets an operator put a player out of the lobby. F2 opens it.
class LobbyOutUserDlg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(nickName)

  Q_INVOKABLE void PressOut();
  Q_INVOKABLE void PressClose() { Object().Child(0).SetActive(false); }

 protected:
  void Update() override;
};
