#pragma once

#include "matgo/table/cards/k_card_ctrl.h"

namespace Matgo {

// The face-down deck. Its cards are its object's children, the top one last.
class KDecCtrl : public Component, public SingleInstance<KDecCtrl> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The cards made since the last reset.
  FIELD(int, top)

  Q_INVOKABLE void AddDec();
  // The top card, which leaves the deck with its next flight; null when there is none.
  KCardCtrl* PopDecCard() const;
  Q_INVOKABLE void HitFloorCard(int myslot, int cardnum, int floorindex) const;
  Q_INVOKABLE void GameReset() { top = 0; }

 protected:
  void SetUp() override { RegisterInstance(); }
};

}  // namespace Matgo
