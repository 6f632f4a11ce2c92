#pragma once

#include "holdem/chips/ln_player_chip_ctrl.h"

// Where the piles stand at a table of `sitCount` seats, or the pot's when that is -1. Its nodes are named
// "seat/pile", both counted from 1.
class PlayerChipRoot : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(int, sitCount, -1)

  static SpaceObject Anchor(const SceneObject& root, int sit, int slot) {
    return root[QString("%1/%2").arg(sit + 1).arg(slot + 1)];
  }

  LnPlayerChipCtrl* GetChipCtrl(int sit, int slot) const {
    return Anchor(Object(), sit, slot).GetComponent<LnPlayerChipCtrl>();
  }
};
