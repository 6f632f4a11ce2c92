// KPlayerCtrl: the hand and the turn.
#include "matgo/replay/k_matgo_debug.h"
#include "matgo/rules/card.h"
#include "matgo/table/cards/k_dec_ctrl.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"
#include "shell/packs/resource_pack.h"

namespace Matgo {

// In direct test mode both seats count as played here, so both hands lie open and take presses.
bool KPlayerCtrl::IsPlayedHere() const { return index == kOwnSeat || IsDirectGame(); }

KCardCtrl* KPlayerCtrl::HandCard(int cardnum) const { return KCardCtrl::WithNumber(Hand(), cardnum); }

// Takes slots that are not shown as well: AddMyPae looks here for one to reuse.
QList<KCardCtrl*> KPlayerCtrl::HandSlots() const {
  QList<KCardCtrl*> all;
  for (const SceneObject& slot : myRoot.Children()) all.append(slot.GetComponent<KCardCtrl>());
  return all;
}

// A hand that is not played here gets kHiddenCard in place of the number, so a later search in it
// must ask for kHiddenCard too. The slot takes presses at once if the selection is already open.
void KPlayerCtrl::FillSlot(KCardCtrl* slot, int cardnum) const {
  if (!slot) return;
  slot->SetCardNum(IsPlayedHere() ? cardnum : kHiddenCard);
  slot->At("Mark").SetActive(false);
  slot->Object().SetInteractable(selector_.IsActive());
  slot->Object().SetActive(true);
}

void KPlayerCtrl::InsertAddMyPae(const KCardCtrl* card) const {
  // Slots are named from 1, so a count of 4 fills slot "5".
  FillSlot(myRoot.Find(QString::number(GetMyPaeCount() + 1)).GetComponent<KCardCtrl>(), card->cardNum);
  card->Object().Destroy();
}

void KPlayerCtrl::AddMyPae(const KCardCtrl* card) const {
  AddMyPae(card->cardNum);
  card->Object().Destroy();
}

void KPlayerCtrl::AddMyPae(int cardnum) const {
  // The first slot that is not shown takes the card; when there is none, the card is dropped.
  for (KCardCtrl* slot : HandSlots()) {
    if (!slot->Object().IsActive()) return FillSlot(slot, cardnum);
  }
}

// Puts two dummies in the places of two thrown cards, numbered `bomb` and `bomb` + 1. A slot keeps
// its number after RemoveMyPae has turned it off, which is why the search goes through HandSlots.
// If a thrown card has no slot, the method ends without sorting or effect. A hidden hand has no
// numbers to search for and takes two backs instead.
void KPlayerCtrl::AddBombCard(int card1, int card2, int card3, int bomb) const {
  int dummy = bomb;
  for (const int thrown : {card1, card2}) {
    if (IsPlayedHere()) {
      KCardCtrl* const slot = KCardCtrl::WithNumber(HandSlots(), thrown);
      if (!slot) return;
      FillSlot(slot, dummy++);
    } else {
      AddMyPae(kHiddenCard);
    }
  }
  SortMyPae();
  KCardCtrl::EffectBomb(card3);
}

void KPlayerCtrl::RemoveMyPae() const {
  if (const KCardCtrl* first = Hand().value(0)) first->Object().SetActive(false);
}

void KPlayerCtrl::RemoveMyPae(int cardnum) const {
  if (const KCardCtrl* card = HandCard(cardnum)) card->Object().SetActive(false);
}

void KPlayerCtrl::SortMyPae() const {
  QList<KCardCtrl*> hand = Hand();
  // Stable, so that cards with equal numbers, such as the backs of a hidden hand, keep their
  // order.
  std::ranges::stable_sort(hand, {}, &KCardCtrl::cardNum);
  for (int i = 0; i < hand.size(); ++i) hand[i]->Object().SetSiblingIndex(i);
}

void KPlayerCtrl::AllOffCardMark() const {
  for (const KCardCtrl* slot : HandSlots()) slot->At("Mark").SetActive(false);
  SetTimer(false);
}

void KPlayerCtrl::SetCardMark(const QString& cardnum, const QString& mark) const {
  const QList<int> cards = ParseList(cardnum).value_or(QList<int>());
  const QList<int> marks = ParseList(mark).value_or(QList<int>());
  // The lists are read in pairs, and the surplus of the longer one is ignored. A list that cannot
  // be parsed marks nothing.
  for (int i = 0; i < std::min(cards.size(), marks.size()); ++i) SetCardMark(cards[i], marks[i]);
}

void KPlayerCtrl::SetCardMark(int cardnum, int mark) const {
  const KCardCtrl* const card = HandCard(cardnum);
  if (!card) return;
  card->At("Mark").SetActive(mark > 0);
  // Mark 0 means no mark, so mark 1 shows sprite 0.
  if (mark > 0) card->At("Mark").SetSprite(PackSprite("CardMark", mark - 1));
}

void KPlayerCtrl::BeginTurn() {
  // A fresh record for both seats; EndHandPlay later judges by it what became of the hand.
  turn_ = Turn();
  SetTimer(true);
  if (!IsPlayedHere()) return;
  Sounds().SoundOutput2(KSoundMgr::kTurnChime);
  MyPaeSelectActive(true);
  WindowOpenGukjinMoveButton();
}

void KPlayerCtrl::MyPaeSelectActive(bool a) const {
  for (const SceneObject& slot : myRoot.Children()) slot.SetInteractable(a);
  selector_.SetActive(a);
  if (!a) HideGukjinMove();
}

void KPlayerCtrl::PressSelect(int cardnum) {
  MyPaeSelectActive(false);
  if (cardnum == kTimeOut) {
    // With an empty hand a time-out sends nothing.
    if (Hand().isEmpty()) return;
    cardnum = Hand().first()->cardNum;
  }
  // Noted before the card leaves the hand. The choice stays open until GiveUpCard names the same
  // number; otherwise EndHandPlay puts the card back.
  if (turn_ && FindMyPae(cardnum)) turn_->offered = cardnum;
  RemoveMyPae(cardnum);
  Layout().Send(WRITE_PT_MATGO_SELECT_MYPAE_RET(index, cardnum));
  Log::Info(QString("PressSelect:%1").arg(cardnum));
}

// The card is still shown when it is one of a bomb, or when the server has chosen it for a seat that was too
// slow.
void KPlayerCtrl::GiveUpCard(int cardnum) {
  MyPaeSelectActive(false);
  RemoveMyPae(IsPlayedHere() ? cardnum : kHiddenCard);
  if (!turn_) return;
  turn_->cardPlayed = true;
  // Another number leaves the offer standing: after an offer of 12 and a played 30, EndHandPlay
  // returns 12 to the hand.
  if (turn_->offered == cardnum) turn_->offered.reset();
}

void KPlayerCtrl::EndHandPlay() {
  if (!turn_) return;
  // Copied and reset first, so a second call for the same turn does nothing.
  const Turn turn = *turn_;
  turn_.reset();
  MyPaeSelectActive(false);
  if (turn.cardPlayed && turn.offered) {
    // The user's choice came too late, and the server has played another card.
    AddMyPae(*turn.offered);
    SortMyPae();
  } else if (!turn.cardPlayed && !turn.offered) {
    // No message tells of a played dummy.
    const int dummy = FindMyPae(kFirstDummyCard) ? kFirstDummyCard : kFirstDummyCard + 1;
    // Reached when nothing was offered or played. A dummy that the user pressed was already
    // removed by PressSelect.
    RemoveMyPae(IsPlayedHere() ? dummy : kHiddenCard);
  }
}

void KPlayerCtrl::HitFloorCard(int cardnum, int floorindex) const {
  KCardCtrl* const card = Layout().CreateCard(QString::number(cardnum));
  card->SetCardNum(cardnum);
  card->UserFloorHit(index, floorindex);
}

void KPlayerCtrl::DecToPlayer(int cardnum) {
  // The turn is settled before the drawn card arrives, so a returned or removed card is dealt with
  // first.
  EndHandPlay();
  drawing_ = StartRoutine(IDecToPlayer(cardnum));
}

Routine KPlayerCtrl::IDecToPlayer(int cardnum) {
  const QPointer<KCardCtrl> card = KDecCtrl::Instance()->PopDecCard();
  if (!card) co_return;
  card->SetCardNum(IsPlayedHere() ? cardnum : kHiddenCard);
  co_await card->DecToPlayer(index);
  // The card may have been destroyed during the flight; the QPointer is then null.
  if (!card) co_return;

  // Read now because AddMyPae destroys the card. For a hidden hand this is kHiddenCard.
  const int drawn = card->cardNum;
  AddMyPae(card);
  SortMyPae();
  KMatgoDebug::Instance()->DecToPlayer(drawn);
}

}  // namespace Matgo
