/*
 * Numbers the pack 0 to 49, shuffles it, then draws the mission from the same random source.
 */
#include "matgo/rules/deal.h"

#include <numeric>

namespace Matgo {

Deal ShuffleCards(const RandomBelow& random) {
  Deal deal;
  deal.cards.resize(kPackSize);
  std::iota(deal.cards.begin(), deal.cards.end(), 0);
  Shuffle(deal.cards, random);
  deal.mission.GenerateMission(random);
  return deal;
}

}  // namespace Matgo
