#pragma once

#include "platform/component.h"

class PlayerCtrl;

// Lets an operator put a seated player out of the table.
class OutUserDlg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // One for each screen position; a button's first child shows the name.
  OBJECT_LIST(playerButtons)

  void Create(const QList<PlayerCtrl*>& player, int index);
  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void PressRenew();
  Q_INVOKABLE void PressPlayer(int n);
  Q_INVOKABLE void PressClose() { Object().Child(0).SetActive(false); }

 private:
  void ShowNames(qsizetype buttonCount) const;

  QList<QPointer<PlayerCtrl>> playerCtrl_;
  int index_ = 0;
};
