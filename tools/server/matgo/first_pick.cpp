/*
 * Deals four cards of different months, records which one each seat turns, and tells who begins.
 * Picks may come from a player or from PickAtRandom, and both go through the same checks. Winner
 * may be asked only once IsComplete holds, since a seat without a pick has no card to look up.
 */
#include "server/matgo/first_pick.h"

#include <numeric>

#include "matgo/messages/messages.h"

namespace server {

FirstPick::FirstPick(Matgo::RandomBelow random) : random_(std::move(random)) {
  QList<int> months(Matgo::kMonths);
  std::iota(months.begin(), months.end(), 0);
  Matgo::Shuffle(months, random_);
  for (const int month : months.first(kCards)) {
    // The month weighs more than the place within it, so comparing two card numbers compares their
    // months, and a tie is impossible.
    cards_.append(month * Matgo::kCardsPerMonth + random_(Matgo::kCardsPerMonth));
  }
}

bool FirstPick::Pick(int seat, int position) {
  if (position < 1 || position > kCards || IsTaken(position) || positions_.at(seat) != kNone) return false;
  positions_[seat] = position;
  return true;
}

// Tries positions until one is free; the other seat blocks at most one of the four, so the loop
// soon ends.
void FirstPick::PickAtRandom(int seat) {
  while (positions_.at(seat) == kNone) Pick(seat, 1 + random_(kCards));
}

int FirstPick::Winner() const { return CardOf(0) > CardOf(1) ? 0 : 1; }

// A table learns the cards only from the offer, so the offer is made anew with each pick.
QStringList FirstPick::Messages() const {
  QList<int> shown(kCards, Matgo::kHiddenCard);
  QStringList picks;
  for (int seat = 0; seat < Matgo::kSeats; ++seat) {
    if (positions_[seat] == kNone) continue;
    // Positions count from 1 and the list from 0; cards not yet picked stay hidden.
    shown[positions_[seat] - 1] = CardOf(seat);
    picks << Matgo::WRITE_PT_MATGO_FIRST_SELECT_DONE(seat, positions_[seat]);
  }
  picks.prepend(Matgo::WRITE_PT_MATGO_FIRST_SELECT(Matgo::FirstSelectStep::Offer, Matgo::JoinedText(shown)));
  return picks;
}

}  // namespace server
