#pragma once

#include <QString>
#include <array>
#include <vector>

#include "server/random.h"

namespace server {

// The values are those of a room record's first field.
enum class PokerGame { kHoldem = 0, kOmaha = 1, kShortDeck = 2 };

// rank + 13 * suit; rank 0 is the ace, 1 the two, 12 the king.
using Card = int;
using Cards = std::vector<Card>;

inline constexpr Card kNoCard = -1;
inline constexpr int kRanks = 13;
inline constexpr int kAce = 14;
inline constexpr int kBoardCards = 5;

// 2 to 14, the ace highest.
constexpr int RankOf(Card card) { return card % kRanks == 0 ? kAce : card % kRanks + 1; }
constexpr int SuitOf(Card card) { return card / kRanks; }
constexpr int HoleCardCount(PokerGame game) { return game == PokerGame::kOmaha ? 4 : 2; }

Cards ShuffledDeck(PokerGame game, Random& random);

enum class Category {
  kHighCard,
  kPair,
  kTwoPair,
  kTrips,
  kStraight,
  kFlush,
  kFullHouse,
  kQuads,
  kStraightFlush,
};

struct HandValue {
  Category category = Category::kHighCard;
  int strength = 0;            // within one game, the greater wins and equals split
  std::array<int, 5> ranks{};  // in the order in which they decide
  Cards cards;                 // the cards that make the hand

  // The Korean name that the table shows: "K 9 투페어".
  QString Name() const;
};

// The best hand of at most five cards. Omaha uses exactly two hole cards. In short deck a flush beats a
// full house and A-6-7-8-9 is the lowest straight.
HandValue BestHand(PokerGame game, const Cards& hole, const Cards& board);

}  // namespace server
