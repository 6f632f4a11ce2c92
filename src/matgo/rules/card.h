#pragma once

#include <QList>
#include <array>

#include "matgo/messages/codes.h"

namespace Matgo {

// Cards 0 to 47 are the month cards, four to a month; two bonus cards complete the pack. The two dummies
// exist only in a hand, where they stand for the turns that a bomb has used up.
inline constexpr int kMonths = 12;
inline constexpr int kCardsPerMonth = 4;
inline constexpr int kFirstBonusCard = 48;
inline constexpr int kPackSize = 50;
inline constexpr int kFirstDummyCard = 50;
inline constexpr int kCardNumbers = 52;

inline constexpr int kGukjin = 32;
inline constexpr int kRainBright = 44;
inline constexpr int kNoCard = -1;

using CardSet = std::array<int, 3>;
inline constexpr CardSet k홍단 = {1, 5, 9};
inline constexpr CardSet k초단 = {13, 17, 25};
inline constexpr CardSet k청단 = {21, 33, 37};
inline constexpr CardSet k고도리 = {4, 12, 29};

inline constexpr std::array kPiles = {EatPae::광, EatPae::열끗, EatPae::띠, EatPae::피};

constexpr int MonthOf(int cardnum) { return cardnum / kCardsPerMonth; }
constexpr bool IsMonthCard(int cardnum) { return cardnum >= 0 && cardnum < kFirstBonusCard; }
constexpr bool IsBonusCard(int cardnum) { return cardnum >= kFirstBonusCard && cardnum < kPackSize; }
constexpr bool IsDummyCard(int cardnum) { return cardnum >= kFirstDummyCard && cardnum < kCardNumbers; }

// A card on the floor, in the deck or in a pile.
struct MatgoCard {
  int cardnum = kNoCard;
  bool gukjinIsPi = false;

  int GetDiv() const { return MonthOf(cardnum); }
  // The card's worth in pi: 0 to 3.
  int Is피() const;
  bool Is광() const;
  // The gukjin is not counted here: its owner chooses its pile.
  bool Is열끗() const;
  bool Is띠() const;
  bool IsGukjin() const { return cardnum == kGukjin; }
  EatPae WhereType() const;
};

using Cards = QList<MatgoCard>;

QList<int> NumbersOf(const Cards& cards);

}  // namespace Matgo
