#pragma once

#include <array>

// A card is rank + 13 * suit. Ranks run from the ace (0) over the two (1) to the king (12); the suits are
// clubs, hearts, diamonds and spades.
inline constexpr int kNoCard = -1;
inline constexpr int kRankCount = 13;
inline constexpr int kCardCount = 52;
inline constexpr int kMostHoleCards = 4;
inline constexpr int kBoardSize = 5;

namespace Rank {
enum { kAce = 0, kTen = 9, kJack, kQueen, kKing };
}

using HoleCards = std::array<int, kMostHoleCards>;
inline constexpr HoleCards kNoHoleCards{kNoCard, kNoCard, kNoCard, kNoCard};

constexpr int RankOf(int card) { return card % kRankCount; }
constexpr int SuitOf(int card) { return card / kRankCount; }

// A card as it is printed: `num` runs from 1, the ace, to 13.
struct CardInfo {
  int shape;
  int num;
};

constexpr CardInfo InfoOf(int card) { return {SuitOf(card), RankOf(card) + 1}; }
