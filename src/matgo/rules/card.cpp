/*
 * Sorts cards into piles by looking their numbers up in fixed tables. Together with the gukjin,
 * which is in none of them, the tables cover each of the 50 cards once.
 */
#include "matgo/rules/card.h"

#include <algorithm>
#include <span>

namespace Matgo {
namespace {

constexpr std::array kBrights = {0, 8, 28, 40, 44};
constexpr std::array kAnimals = {4, 12, 16, 20, 24, 29, 36, 45};
constexpr std::array kRibbons = {1, 5, 9, 13, 17, 21, 25, 33, 37, 46};
constexpr std::array kSinglePi = {2,  3,  6,  7,  10, 11, 14, 15, 18, 19, 22,
                                  23, 26, 27, 30, 31, 34, 35, 38, 39, 42, 43};
constexpr std::array kDoublePi = {41, 47, 48};
constexpr int kTriplePi = 49;

// The search is binary, so a table must stay in ascending order or cards in it will be missed.
bool IsAmong(std::span<const int> cards, int cardnum) { return std::ranges::binary_search(cards, cardnum); }

}  // namespace

int MatgoCard::Is피() const {
  if (IsGukjin()) return gukjinIsPi ? 1 : 0;
  if (cardnum == kTriplePi) return 3;
  if (IsAmong(kDoublePi, cardnum)) return 2;
  return IsAmong(kSinglePi, cardnum) ? 1 : 0;
}

bool MatgoCard::Is광() const { return IsAmong(kBrights, cardnum); }

bool MatgoCard::Is열끗() const { return IsAmong(kAnimals, cardnum); }

bool MatgoCard::Is띠() const { return IsAmong(kRibbons, cardnum); }

// Pi is tested first, so a gukjin with gukjinIsPi set goes there and otherwise to 열끗. A number
// that no test claims falls through to 광.
EatPae MatgoCard::WhereType() const {
  if (Is피() > 0) return EatPae::피;
  if (IsGukjin() || Is열끗()) return EatPae::열끗;
  return Is띠() ? EatPae::띠 : EatPae::광;
}

QList<int> NumbersOf(const Cards& cards) {
  QList<int> numbers;
  for (const MatgoCard& card : cards) numbers.append(card.cardnum);
  return numbers;
}

}  // namespace Matgo
