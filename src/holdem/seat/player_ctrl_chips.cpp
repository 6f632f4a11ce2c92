// PlayerCtrl: the bets that lie in front of the seat.
#include "holdem/chips/player_chip_root.h"
#include "holdem/seat/player_ctrl.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/table_packs.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

// Keeps the seat's bets as a row of chip piles with one label for their sum. CreatePiles must run
// first, since it fills the pile list and the start positions that PutChip uses. PutChip fills the
// pile at chipSlot and moves on, and ChipsToDealer sends all piles to the pot and starts again at
// the first.
constexpr float kSettleSeconds = 3;
constexpr QPointF kLabelBelowChips(0, -50);
constexpr QVector3D kIntoThePot(0, -0.4f, 0);

}  // namespace

void PlayerCtrl::CreatePiles() {
  for (int k = 0; k < kPileCount; ++k) {
    auto* const pile = At("Panel/PutChips").Child(k).GetComponent<LnPlayerChipCtrl>();
    pile->chipPack = gameSlot->chipPack.GetComponent<BaChipPack>();
    piles_.append(pile);
    startChipPos_[k] = PlayerChipRoot::Anchor(gameSlot->playerChipRoot, index, k).Position();
  }
  if (GameSetting::Instance()->useBetPanelLocated3D) {
    // In this mode the label hangs under the dealer's object instead of the seat, so PutChip has
    // to place it over the chips itself.
    betMoney = SceneObject::Instantiate(betMoneyPref, FindComponent<DealerCtrl>()->Object());
    betMoney.SetSiblingIndex(0);
  }
}

SpaceObject PlayerCtrl::CreateChipRoot(int slot) const {
  return SpaceObject::Create(QString("ChipRoot%1_%2").arg(originIndex).arg(slot), gameSlot->_3dRoot);
}

void PlayerCtrl::PutChip(double m) {
  if (!loadDone) return;
  LnPlayerChipCtrl& pile = *piles_[chipSlot];
  // A pile that is bet on again is rebuilt for its whole amount.
  pile.rootObj.Destroy();
  pile.SetRoot(CreateChipRoot(chipSlot));
  pile.startChipPos = startChipPos_[chipSlot];
  // Stops at the last pile, so further bets share it: with three piles the bets go to 0, 1, 2, 2
  // and so on.
  chipSlot = std::min(chipSlot + 1, kPileCount - 1);
  StartRoutine(pile.IFreezeChips(kSettleSeconds));
  pile.addFoward = startChipPos_[chipSlot].normalized();
  pile.AddMoney(m);

  if (GameSetting::Instance()->useBetPanelLocated3D) {
    gameSlot->SetWorldToScreen(betMoney, startChipPos_[0], kLabelBelowChips);
  }
  // Shows the sum of all piles and not just this bet: 100 followed by 300 reads as 400.
  betMoney["Text"].SetText(MyInfo::GetMoneyString(GetTotalChipMoney()));
  betMoney.SetActive(true);
  PlayTableSound("chip2");
}

// Adds the piles up afresh each time, so chipMoney cannot drift away from what lies on the table.
double PlayerCtrl::GetTotalChipMoney() {
  chipMoney = 0;
  for (const LnPlayerChipCtrl* pile : piles_) chipMoney += pile->money;
  return chipMoney;
}

void PlayerCtrl::ChipsToDealer(int chipround) {
  if (!loadDone) return;
  const QVector3D pot =
      PlayerChipRoot::Anchor(gameSlot->dealerChipRoot, 0, chipround).Position() + kIntoThePot;
  // Each pile moves in its own routine, so they travel together.
  for (LnPlayerChipCtrl* pile : piles_) StartRoutine(pile->Move(pot, true));
  chipSlot = 0;
  ClearChip();
}

void PlayerCtrl::ResetChip() const {
  for (LnPlayerChipCtrl* pile : piles_) pile->Clear();
}

void PlayerCtrl::ResizeChips() const {
  for (const LnPlayerChipCtrl* pile : piles_) pile->AdoptScale();
}
