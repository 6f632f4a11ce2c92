#pragma once

#include <QList>

#include "matgo/rules/floor.h"
#include "matgo/rules/mission.h"

namespace Matgo {

inline constexpr int kHandSize = 10;
inline constexpr int kFloorPosition = kSeats * kHandSize;
inline constexpr int kDeckPosition = kFloorPosition + kDealtSlots;

// Everything that chance decides about a game.
struct Deal {
  // The whole pack: seat 0's hand, seat 1's hand, the floor, then the deck from the top.
  QList<int> cards;
  ServerMission mission;

  QList<int> Hand(int seat) const { return cards.mid(seat * kHandSize, kHandSize); }
  QList<int> FloorCards() const { return cards.mid(kFloorPosition, kDealtSlots); }
  QList<int> Deck() const { return cards.mid(kDeckPosition); }
};

// A fairly shuffled pack and a mission.
Deal ShuffleCards(const RandomBelow& random);

}  // namespace Matgo
