#pragma once

#include <QList>
#include <QString>

// How a tournament shares out its prize money. Without fixed prizes places are paid in brackets: one each for
// the first nine, then wider ones.
namespace Payout {

inline constexpr int kBrackets = 21;

int FirstPlace(int bracket);
// "7" or "10~12".
QString Label(int bracket);
// The share of that one place, not of its whole bracket.
double Rate(int entrants, int place);

struct FixedPrize {
  int place;
  int prize;
};
// The fixed prizes of a list in which each is followed by a comma; an empty part still takes up its place.
// The list ends before a part that is not a whole number, so that one damaged list costs only its own prizes.
QList<FixedPrize> FixedPrizes(const QString& list);

}  // namespace Payout
