/*
 * Plays the deck part of a turn: it turns the bonus cards on top of the deck, then one month card,
 * and works out what that card makes of the hand card laid before. Slots to eat gather in
 * turn_.eatFloor and stolen cards in turn_.steelPiList, while turn_.firstHitFloor links the hand
 * card to the deck card. The event is judged from the card counts on the floor, so that happens
 * before the deck card joins them.
 */
#include "matgo/rules/pauses.h"
#include "matgo/rules/referee.h"

namespace Matgo {
namespace {

constexpr int kFirstPpeokPoints = 5;
constexpr int kPpeoksToWin = 3;

}  // namespace

// The bonus slots stay in a local list until the month card is done, because DeclarePpeok clears
// turn_.eatFloor. If the deck runs out, the turn goes on without a month card.
Sequence Referee::UpsetDecCard() {
  EatFloor bonus_slots;
  while (!game_.dec.isEmpty() && IsBonusCard(game_.dec.first().cardnum)) {
    co_await TurnBonusCard(&bonus_slots);
  }
  if (!game_.dec.isEmpty()) co_await TurnMonthCard();

  // Bonus cards are eaten even after a ppeok.
  for (const int slot : std::as_const(bonus_slots.eatFloor)) turn_.eatFloor.AddFloor(slot);
  if (game_.Mover().buckCount >= kPpeoksToWin) co_await FinalScore(Special::ThreePpeok);
}

// The bonus cards of one turn share a slot.
Sequence Referee::TurnBonusCard(EatFloor* bonus_slots) {
  std::optional<int> room = game_.floors.CheckFloorEmptySlotSub();
  if (!room) room = game_.floors.CheckFloorEmptySlot();
  if (!bonus_slots->eatFloor.isEmpty()) room = bonus_slots->eatFloor.first();
  // Slot 0 stands in on a full floor; room stays empty then, which selects the immediate eating
  // below.
  const int slot = room.value_or(0);

  const MatgoCard bonus = game_.dec.takeFirst();
  HitFloor(HitFrom::Deck, bonus.cardnum, slot);
  game_.floors[slot].cards.append(bonus);
  co_await pacer_.Wait(Pauses::kHit);
  SteelPi();
  co_await ISteelPi();

  if (room) {
    bonus_slots->AddFloor(slot);
  } else {
    // On a full floor it is eaten at once, so that it does not take the cards under it along.
    game_.floors.RemoveFloorCard(slot, bonus.cardnum);
    Eat(bonus, EatFrom::Floor, slot, false);
    co_await pacer_.Wait(Pauses::kEatenCard);
  }
}

Sequence Referee::TurnMonthCard() {
  const int cardnum = game_.dec.takeFirst().cardnum;
  QList<int> matches = game_.floors.CheckFloorCard(cardnum);
  if (matches.size() > 1) {
    const bool first_is_single = game_.floors[matches[0]].cards.size() == 1;
    const bool second_is_single = game_.floors[matches[1]].cards.size() == 1;
    if (first_is_single && second_is_single) co_await ChooseSlot(&matches, cardnum);
    // With piles of 2 and 1 cards the deck card goes to the single one, so the pile is dropped
    // here; with 1 and 2 the single one is first already.
    if (!first_is_single) matches.removeFirst();
  }
  const int slot = matches.isEmpty() ? SlotForUnmatched() : matches.first();
  if (!matches.isEmpty()) turn_.eatFloor.AddFloor(slot);
  co_await ShowDeckCard(cardnum, slot);

  const Event event = CheckEvent(slot, cardnum);
  LayOnFloor(cardnum, slot);
  if (event == Event::None) co_return;

  if (event == Event::설사) {
    DeclarePpeok(slot);
  } else {
    Announce(event, event == Event::쪽 ? QStringLiteral("쪽쪽") : QStringLiteral("따닥"));
    SteelPi();
  }
  co_await pacer_.Wait(Pauses::kDeckEvent);
}

Sequence Referee::ShowDeckCard(int cardnum, int slot) {
  ClearActionDone();
  HitFloor(HitFrom::Deck, cardnum, slot);
  co_await ActionDoneWait();
}

// What a deck card that is about to lie on `slot` makes of this turn's hand card.
Event Referee::CheckEvent(int slot, int cardnum) const {
  if (!turn_.firstHitFloor) return Event::None;
  const Floors& hit = game_.floors[*turn_.firstHitFloor];
  if (!hit.IsOfMonth(MonthOf(cardnum))) return Event::None;

  const bool same_slot = slot == *turn_.firstHitFloor;
  // The count includes the hand card. One card means that it lies alone and the deck card now
  // matches it; two means that it had found a match, so a third card on that slot gives 설사 and one
  // on another slot 따닥.
  if (hit.cards.size() == 1 && same_slot) return Event::쪽;
  if (hit.cards.size() == 2) return same_slot ? Event::설사 : Event::따닥;
  return Event::None;
}

void Referee::DeclarePpeok(int slot) {
  MUser& mover = game_.Mover();
  if (game_.turnCount == 0) {
    MoneySteel(qint64{kFirstPpeokPoints} * game_.roomEnti);
    Announce(Event::첫뻑, QStringLiteral("첫뻑"), mover.buckCount);
  } else {
    Announce(Event::설사, QStringLiteral("%1뻑").arg(mover.buckCount + 1), mover.buckCount);
  }
  ++mover.buckCount;
  // The mark is set after LayOnFloor has added the third card, or that card would count as the one
  // that completes the pile.
  game_.floors[slot].buck = true;
  turn_.eatFloor.Clear();
  TellAll(WRITE_PT_MATGO_FLOOR_EVENT(slot, FloorEvent::Ppeok));
}

// The card that completes a ppeok pile takes a pi.
void Referee::LayOnFloor(int cardnum, int slot) {
  Floors& target = game_.floors[slot];
  target.cards.append(MatgoCard{cardnum});
  if (target.buck && target.IsOfMonth(MonthOf(cardnum))) {
    target.buck = false;
    SteelPi();
  }
}

}  // namespace Matgo
