#pragma once

#include <QString>

// How a tournament without fixed prizes shares out its prize money. Places are paid in brackets: one each for
// the first nine, then wider ones.
namespace Payout {

inline constexpr int kBrackets = 21;

int FirstPlace(int bracket);
// "7" or "10~12".
QString Label(int bracket);
// The share of that one place, not of its whole bracket.
double Rate(int entrants, int place);

}  // namespace Payout
