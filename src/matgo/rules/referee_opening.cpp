/*
 * Settles what the dealt cards bring by themselves: a whole month in the hand may win the game, a
 * whole month on the floor goes to the mover, and bonus cards on the floor are eaten and replaced
 * from the deck. CheckFloorSSangPi arranges the floor after its loop has done the replacing, not
 * during it.
 */
#include "matgo/rules/pauses.h"
#include "matgo/rules/referee.h"

namespace Matgo {

// Only the seat that begins may win by holding a whole month.
Sequence Referee::CheckPlayerChongtong() {
  const std::optional<int> month = game_.IsPlayerSameDiv(kCardsPerMonth);
  if (!month) co_return;

  co_await Ask(Question::Chongtong, QString::number(*month));
  // A timeout leaves the second button selected and so declines the win.
  if (selectMsg_ != kFirstButton) co_return;
  co_await pacer_.Wait(Pauses::kBeforeChongtongWin);
  co_await FinalScore(Special::Chongtong);
}

Sequence Referee::CheckFloorChongtong() {
  const std::optional<int> month = game_.floors.IsFloorSameDiv(kCardsPerMonth);
  if (!month) co_return;

  for (int slot = 0; slot < FLOORTOT; ++slot) {
    if (!game_.floors[slot].IsOfMonth(*month)) continue;
    EatDealtCard(slot);
    co_await pacer_.Wait(Pauses::kFloorChongtongCard);
  }
  co_await pacer_.Wait(Pauses::kAfterFloorChongtong);
}

Sequence Referee::CheckFloorSSangPi() {
  for (int slot = 0; slot < FLOORTOT; ++slot) {
    if (!game_.floors[slot].IsOfMonth(MonthOf(kFirstBonusCard))) continue;
    EatDealtCard(slot);
    co_await pacer_.Wait(Pauses::kFloorBonus);
    co_await UpsetDecCardFirst();
  }
  if (game_.floors.ArrangeToFloor()) TellAll(WRITE_PT_MATGO_ARRANGE_FLOOR());
}

void Referee::EatDealtCard(int slot) {
  const MatgoCard card = game_.floors[slot].cards.first();
  // The card was copied above because this empties the slot.
  game_.floors.RemoveFloorCard(slot, kWholeSlot);
  game_.Mover().AddEatCard(card.cardnum);
  // The message says kWholeSlot instead of the number; TableView then reads the number from its
  // own floor, which must still hold the card.
  const S_PT_MATGO_EAT_PAE message{.slot = game_.raceNum,
                                   .type = EatFrom::Floor,
                                   .floorIndex = slot,
                                   .eatPos = card.WhereType(),
                                   .cardnum = kWholeSlot};
  TellAll(message.ToText());
}

// Replaces a bonus card of the floor from the deck; the other bonus card is eaten and replaced in turn.
Sequence Referee::UpsetDecCardFirst() {
  while (!game_.dec.isEmpty()) {
    const int cardnum = game_.dec.takeFirst().cardnum;
    const int slot = game_.floors.CheckFloorEmptySlot().value_or(0);
    co_await ShowDeckCard(cardnum, slot);
    LayOnFloor(cardnum, slot);
    if (!IsBonusCard(cardnum)) co_return;

    co_await ISteelPi();
    turn_.eatFloor.AddFloor(slot);
    // EatCards clears the slot again, so the next round of the loop can use it for the
    // replacement.
    co_await EatCards();
    co_await pacer_.Wait(Pauses::kBonusEaten);
  }
}

}  // namespace Matgo
