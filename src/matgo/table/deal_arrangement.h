#pragma once

#include <array>

#include "matgo/rules/deal.h"

// The opening of the offline test mode, where one person plays both seats for nothing. It is kept with
// the table, which the local server cannot link, and inline, so that it is tested without a window.
namespace Matgo {

// Moves a card to a position of the pack by swapping.
inline void SwipCard(QList<int>& cards, int cardnum, int topos) {
  cards.swapItemsAt(cards.indexOf(cardnum), topos);
}

// "3장합치기": the bonus card on the floor is replaced by the third card of a month, the three are
// gathered, and seat 0 holds the fourth.
inline void CardTest(QList<int>& cards) {
  constexpr std::array kFloorCards = {42, 48, 9, 5, 1, 2, 22};
  constexpr int kTopOfDeck = 3;
  constexpr int kFirstInHand = 0;

  int position = kFloorPosition;
  for (const int cardnum : kFloorCards) SwipCard(cards, cardnum, position++);
  SwipCard(cards, kTopOfDeck, kDeckPosition);
  SwipCard(cards, kFirstInHand, 0);
}

}  // namespace Matgo
