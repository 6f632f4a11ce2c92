// DealerCtrl: gathering the bets and paying the pot.
#include "holdem/chips/ln_tween.h"
#include "holdem/chips/player_chip_root.h"
#include "holdem/table/dealer_ctrl.h"
#include "shell/state/game_slot.h"

namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr int kMostShares = 5;
constexpr QVector3D kPayLift(0, 2, 0);

}  // namespace

SpaceObject DealerCtrl::CreateChipRoot(int slot) const {
  return SpaceObject::Create(QString("ChipRoot_%1").arg(slot), gameSlot->_3dRoot);
}

void DealerCtrl::ChipToDealer() {
  const int pile = cardRound - 1;
  if (!loadDone || pile < 0 || pile >= chipCtrl.size()) return;
  double gathered = 0;
  for (PlayerCtrl* seat : playerCtrl) {
    if (seat->GetTotalChipMoney() <= 0) continue;
    gathered += seat->chipMoney;
    seat->ChipsToDealer(pile);
  }
  StartRoutine(SetLocated(kChipFlightSeconds, pile, gathered));
}

Routine DealerCtrl::SetLocated(float delay, int round, double amount) {
  co_await Wait(delay);
  SoundOutput("chip2");
  SetLocated3D(round, amount);
  co_await chipCtrl[round]->IFreezeChips(kSettleSeconds);
}

void DealerCtrl::SetLocated3D(int round, double m) {
  if (!loadDone) return;
  LnPlayerChipCtrl& pile = *chipCtrl[round];
  // A pile that grows is rebuilt for its whole amount; its old chips would stand inside the new ones.
  dealerChipList.removeOne(pile.rootObj);
  pile.rootObj.Destroy();

  const SpaceObject root = SpaceObject::Create(QString::number(round), gameSlot->_3dRoot);
  (new LnTween)->AttachTo(root);
  pile.SetRoot(root);
  pile.startChipPos = PlayerChipRoot::Anchor(gameSlot->dealerChipRoot, 0, round).Position();
  pile.AddMoney(m);
  dealerChipList.append(root);
}

void DealerCtrl::ChipToPlayerShare(int slot) {
  if (shareMoney.size() < kMostShares) shareMoney.append(slot);
}

void DealerCtrl::ChipToPlayer(int slot) {
  if (!loadDone || dealerChipList.isEmpty()) return;
  const bool shared = !shareMoney.isEmpty();
  const QVector3D firstPile = dealerChipList[0].Position();
  const qsizetype paid = shared ? std::min(shareMoney.size(), dealerChipList.size()) : dealerChipList.size();
  for (int i = 0; i < paid; ++i) {
    const SpaceObject& pile = dealerChipList[i];
    QVector3D target = SeatOf(shared ? shareMoney[i] : slot).GetChipsPos() + kPayLift;
    if (shared) target += pile.Position() - firstPile;
    // The move must end with its pile, which late bets may yet rebuild.
    LnTween* const tween = pile.GetComponent<LnTween>();
    tween->StartRoutine(tween->Move(target, false));
  }
}

void DealerCtrl::ClearPot() {
  shareMoney.clear();
  dealerChipList.clear();
  for (LnPlayerChipCtrl* pile : chipCtrl) pile->Clear();
  // Bets that were still on their way to the pot.
  for (const SceneObject& node : _3dRoot.Children()) {
    if (node.Name().contains("ChipRoot")) node.Destroy();
  }
}
