/*
 * Sets up a game's cards, passes the turn and works out hints for the mover. LayOut appends to the
 * floor and the deck, so GameReset must have emptied both beforehand.
 */
#include "matgo/rules/game_state.h"

namespace Matgo {

void GameState::GameReset() {
  for (MUser& user : users) user.GameReset();
  floors = Floor();
  dec.clear();
  turnCount = 0;
}

void GameState::LayOut(const Deal& deal, int first) {
  for (int seat = 0; seat < kSeats; ++seat) users[seat].myPae = deal.Hand(seat);

  int slot = 0;
  for (const int cardnum : deal.FloorCards()) floors[slot++].cards.append(MatgoCard{cardnum});
  floors.ArrangeToFloor();

  for (const int cardnum : deal.Deck()) dec.append(MatgoCard{cardnum});
  mission = deal.mission;
  firstNum = first;
  raceNum = first;
}

void GameState::PassTurn() {
  raceNum = OtherSeat(raceNum);
  // A round is over when the turn returns to the seat that began: if seat 1 began, the pass from 0
  // to 1 counts.
  if (raceNum == firstNum) ++turnCount;
}

std::optional<int> GameState::IsPlayerSameDiv(int tot) const {
  for (int month = 0; month < kMonths; ++month) {
    if (Mover().FindMyPaeDevCard(month * kCardsPerMonth) >= tot) return month;
  }
  return std::nullopt;
}

CardMark GameState::MarkOf(int cardnum) const {
  int piles_with_month = 0;
  for (const MUser& user : users) {
    for (const EatPae pae : kPiles) {
      if (user.FindEatDivCard(cardnum, pae)) ++piles_with_month;
    }
  }
  qsizetype on_floor = 0;
  // Cards are counted here, not slots, so a gathered stack of three gives 3.
  for (const int slot : floors.CheckFloorCard(cardnum)) on_floor += floors[slot].cards.size();

  // The take is sure when no card of the month is left that the opponent could hold.
  const bool pair_eaten = piles_with_month == 2;
  // The count includes the marked card itself: two in the hand and two on the floor account for
  // all four of the month.
  const bool pair_held = Mover().FindMyPaeDevCard(cardnum) == 2;
  if (on_floor == 3 || (on_floor == 1 && pair_eaten)) return CardMark::SureTake;
  if (pair_held && (pair_eaten || on_floor == 2)) return CardMark::SureTake;
  return on_floor > 0 ? CardMark::Match : CardMark::None;
}

}  // namespace Matgo
