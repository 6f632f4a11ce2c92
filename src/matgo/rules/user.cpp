/*
 * Keeps one player's hand and four piles of eaten cards, and derives points from them. WhereType
 * decides the pile of a new card, and AddEatCard refuses a card that is in a pile already, so a
 * card lies in one pile at a time. The score methods count afresh at each call and store nothing;
 * Points adds up the piles without goes, shakes or penalties.
 */
#include "matgo/rules/user.h"

#include <algorithm>

namespace Matgo {
namespace {

// The count at which a pile earns its first point; each further card earns one more.
constexpr int kFirstScoringCard = 5;
constexpr int kFirstScoringPi = 10;

constexpr int kRibbonSetPoints = 3;
constexpr int kGodoriPoints = 5;
constexpr int kFiveBrightsPoints = 15;

// In the order of EatPae.
constexpr std::array kPileMembers = {&MUser::광버퍼, &MUser::열끗버퍼, &MUser::띠버퍼, &MUser::피버퍼};

Cards MUser::*PileMember(EatPae pae) { return kPileMembers.at(static_cast<size_t>(pae)); }

// With a first scoring card of 5, 4 cards give 0 points, 5 give 1 and 7 give 3.
int PointsFrom(int first_scoring, int count) { return std::max(0, count - first_scoring + 1); }

bool HoldsSet(const MUser& user, const CardSet& set, EatPae pae) {
  return std::ranges::all_of(set, [&](int cardnum) { return user.FindEatCard(cardnum, pae); });
}

}  // namespace

void MUser::GameReset() {
  // Money is carried over; everything else returns to its default.
  MUser fresh;
  fresh.money = money;
  *this = fresh;
}

QList<int> MUser::MyPaeOfMonth(int cardnum) const {
  QList<int> cards = myPae;
  cards.removeIf([cardnum](int held) { return MonthOf(held) != MonthOf(cardnum); });
  return cards;
}

int MUser::FindMyPaeDevCard(int cardnum) const { return static_cast<int>(MyPaeOfMonth(cardnum).size()); }

// A card that is not held leaves the hand as it is, which TableView relies on.
void MUser::RemoveCard(int cardnum) { myPae.removeOne(cardnum); }

const Cards& MUser::Pile(EatPae pae) const { return this->*PileMember(pae); }

bool MUser::IsEatCardExist(int cardnum) const {
  return std::ranges::any_of(kPiles, [&](EatPae pae) { return FindEatCard(cardnum, pae); });
}

bool MUser::FindEatCard(int cardnum, EatPae pae) const {
  return std::ranges::count(Pile(pae), cardnum, &MatgoCard::cardnum) > 0;
}

bool MUser::FindEatDivCard(int cardnum, EatPae pae) const {
  return std::ranges::count(Pile(pae), MonthOf(cardnum), &MatgoCard::GetDiv) > 0;
}

int MUser::GetCountEatCard(EatPae pae) const {
  if (pae != EatPae::피) return static_cast<int>(Pile(pae).size());
  // The worth of the cards is added up, not their number, so cards worth 1, 1 and 2 give 4.
  int worth = 0;
  for (const MatgoCard& card : 피버퍼) worth += card.Is피();
  return worth;
}

void MUser::AddEatCard(int cardnum, bool gukjinIsPi) {
  if (IsEatCardExist(cardnum)) return;
  const MatgoCard card{cardnum, gukjinIsPi};
  (this->*PileMember(card.WhereType())).append(card);
}

void MUser::RemoveEatCard(int cardnum, EatPae pae) {
  (this->*PileMember(pae)).removeIf([cardnum](const MatgoCard& card) { return card.cardnum == cardnum; });
}

// The card is also removed from the pile. One worth a single pi is preferred; without such a card
// the oldest one goes.
int MUser::GetPiCard() {
  if (피버퍼.isEmpty()) return kNoCard;
  const auto single = std::ranges::find(피버퍼, 1, &MatgoCard::Is피);
  const int cardnum = single != 피버퍼.end() ? single->cardnum : 피버퍼.first().cardnum;
  RemoveEatCard(cardnum, EatPae::피);
  return cardnum;
}

bool MUser::Is홍단() const { return HoldsSet(*this, k홍단, EatPae::띠); }

bool MUser::Is초단() const { return HoldsSet(*this, k초단, EatPae::띠); }

bool MUser::Is청단() const { return HoldsSet(*this, k청단, EatPae::띠); }

bool MUser::Is고도리() const { return HoldsSet(*this, k고도리, EatPae::열끗); }

int MUser::Get광Score() const {
  switch (GetCountEatCard(EatPae::광)) {
    case 3:
      // kRainBright among the three costs a point; with four or five it makes no difference.
      return FindEatCard(kRainBright, EatPae::광) ? 2 : 3;
    case 4:
      return 4;
    case 5:
      return kFiveBrightsPoints;
    default:
      return 0;
  }
}

int MUser::Get열끗Score() const {
  // Five cards that include the set score 1 + 5 = 6.
  return PointsFrom(kFirstScoringCard, GetCountEatCard(EatPae::열끗)) + (Is고도리() ? kGodoriPoints : 0);
}

int MUser::Get띠Score() const {
  int points = PointsFrom(kFirstScoringCard, GetCountEatCard(EatPae::띠));
  for (const bool complete : {Is청단(), Is홍단(), Is초단()}) {
    if (complete) points += kRibbonSetPoints;
  }
  return points;
}

int MUser::Get피Score() const { return PointsFrom(kFirstScoringPi, GetCountEatCard(EatPae::피)); }

int MUser::Points() const { return Get광Score() + Get열끗Score() + Get띠Score() + Get피Score(); }

}  // namespace Matgo
