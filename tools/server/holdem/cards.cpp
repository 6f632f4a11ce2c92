/*
 * Builds shuffled decks and finds the strongest hand that hole cards and board allow. BestHand
 * tries each permitted choice of cards and passes it to Evaluate, which sorts the ranks into
 * groups, names the category and packs both into one number. Comparing two hands of one game is
 * then a comparison of two integers. The rules that differ between games sit in LowestRank,
 * Standing and the choice of cards in BestHand.
 */
#include "server/holdem/cards.h"

#include <bit>

namespace server {
namespace {

constexpr int kDeckSize = 52;
constexpr int kHandSize = 5;
constexpr int kOmahaHoleCardsUsed = 2;

constexpr int LowestRank(PokerGame game) { return game == PokerGame::kShortDeck ? 6 : 2; }

// The top card of the straight that five different ranks, in falling order, make; 0 for none.
int StraightTop(PokerGame game, const std::array<int, 5>& ranks) {
  // Paired ranks or fewer than five cards leave the last place at 0.
  if (ranks[4] == 0) return 0;
  if (ranks[0] - ranks[4] == 4) return ranks[0];
  // A-5-4-3-2 comes in as 14, 5, 4, 3, 2, and 5 equals 2 + 3, so the top is 5. In short deck 14,
  // 9, 8, 7, 6 passes in the same way with 6 + 3.
  const bool ace_is_low = ranks[0] == kAce && ranks[1] == LowestRank(game) + 3;
  return ace_is_low ? ranks[1] : 0;
}

Category CategoryOfGroups(int largest, int second) {
  if (largest == 4) return Category::kQuads;
  if (largest == 3) return second == 2 ? Category::kFullHouse : Category::kTrips;
  if (largest == 2) return second == 2 ? Category::kTwoPair : Category::kPair;
  return Category::kHighCard;
}

// Swaps the places of flush and full house for short deck in the strength only; the category stays
// true, so the name is still right.
int Standing(PokerGame game, Category category) {
  if (game == PokerGame::kShortDeck) {
    if (category == Category::kFlush) return static_cast<int>(Category::kFullHouse);
    if (category == Category::kFullHouse) return static_cast<int>(Category::kFlush);
  }
  return static_cast<int>(category);
}

HandValue Evaluate(PokerGame game, const Cards& cards) {
  int count[kAce + 1] = {};
  bool flush = cards.size() == kHandSize;
  for (const Card card : cards) {
    ++count[RankOf(card)];
    flush = flush && SuitOf(card) == SuitOf(cards.front());
  }

  HandValue value;
  int groups = 0;
  // Larger groups come first and higher ranks first within a size: 9 9 K K 5 gives 13, 9, 5.
  // Unused places stay 0.
  for (int size = 4; size > 0; --size) {
    for (int rank = kAce; rank > 0; --rank) {
      if (count[rank] == size) value.ranks[groups++] = rank;
    }
  }

  // With a single group ranks[1] is 0, and count[0] is 0 because no card has that rank.
  value.category = flush ? Category::kFlush : CategoryOfGroups(count[value.ranks[0]], count[value.ranks[1]]);
  if (const int top = StraightTop(game, value.ranks)) {
    value.category = flush ? Category::kStraightFlush : Category::kStraight;
    // Only the top decides a straight. Keeping the ace of A-5-4-3-2 in front would rank the lowest
    // straight as the highest.
    value.ranks = {top};
  }
  value.strength = Standing(game, value.category);
  // Reads category and ranks as digits in base 15, which no rank exceeds. A pair of kings with 9,
  // 5, 3 starts at 1, then 1 * 15 + 13 = 28, then 28 * 15 + 9 = 429, and so on; an earlier digit
  // outweighs all later ones.
  for (const int rank : value.ranks) value.strength = value.strength * (kAce + 1) + rank;
  return value;
}

QString RankName(int rank) { return rank > 10 ? QString(QChar("JQKA"[rank - 11])) : QString::number(rank); }

}  // namespace

Cards ShuffledDeck(PokerGame game, Random& random) {
  Cards deck;
  for (Card card = 0; card < kDeckSize; ++card) {
    if (RankOf(card) >= LowestRank(game)) deck.push_back(card);
  }
  random.Shuffle(deck);
  return deck;
}

QString HandValue::Name() const {
  static const QStringList kWords = {"탑",     "원페어",   "투페어", "트리플", "스트레이트",
                                     "플러쉬", "풀하우스", "포카드", "스티플"};
  if (ranks[0] == kAce && category == Category::kStraight) return "마운틴";
  if (ranks[0] == kAce && category == Category::kStraightFlush) return "로티플";

  QStringList words = {RankName(ranks[0])};
  if (category == Category::kTwoPair) words << RankName(ranks[1]);
  words << kWords[static_cast<int>(category)];
  return words.join(' ');
}

HandValue BestHand(PokerGame game, const Cards& hole, const Cards& board) {
  Cards all = hole;
  all.insert(all.end(), board.begin(), board.end());
  const bool omaha = game == PokerGame::kOmaha;
  // Before the flop only two cards count in each game: Omaha has 2 + 0, the others hold just two.
  // From the flop on it is five.
  const int size = std::min<int>(kHandSize, omaha ? kOmahaHoleCardsUsed + board.size() : all.size());
  // The hole cards come first in `all`, so they are the lowest bits of a choice; four of them give
  // the mask 1111.
  const unsigned hole_bits = (1U << hole.size()) - 1;

  HandValue best;
  Cards chosen;
  // Each bit pattern is one set of cards. Seven cards make 128 patterns, of which 21 have five
  // bits.
  for (unsigned choice = 0; choice < 1U << all.size(); ++choice) {
    if (std::popcount(choice) != size) continue;
    if (omaha && std::popcount(choice & hole_bits) != kOmahaHoleCardsUsed) continue;
    chosen.clear();
    // rest & (rest - 1) clears the lowest set bit, so each round picks the next card.
    for (unsigned rest = choice; rest != 0; rest &= rest - 1) chosen.push_back(all[std::countr_zero(rest)]);
    const HandValue value = Evaluate(game, chosen);
    if (value.strength <= best.strength) continue;
    best = value;
    best.cards = chosen;
  }
  return best;
}

}  // namespace server
