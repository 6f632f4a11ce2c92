/*
 * Draws a mission, lists the cards it asks for and checks them against what a player has eaten.
 */
#include "matgo/rules/mission.h"

#include <algorithm>
#include <numeric>

namespace Matgo {
namespace {

constexpr int kLeastMultiplier = 2;
constexpr int kMostMultiplier = 5;

constexpr CardSet kThreeBrights = {0, 8, 28};
constexpr std::array kSetMissions = {kThreeBrights, k초단, k청단, k홍단, k고도리};
static_assert(kMonths + kSetMissions.size() == kMissionCount);

}  // namespace

QList<int> MissionCards(int missionNum) {
  if (missionNum < 0 || missionNum >= kMissionCount) return {};
  if (missionNum >= kMonths) {
    // Sets are numbered after the months: mission 13 is index 1, k초단.
    const CardSet& set = kSetMissions[missionNum - kMonths];
    return {set.begin(), set.end()};
  }
  QList<int> month(kCardsPerMonth);
  // Mission 3 gives cards 12 to 15.
  std::iota(month.begin(), month.end(), missionNum * kCardsPerMonth);
  return month;
}

void ServerMission::GenerateMission(const RandomBelow& random) {
  missionNum = random(kMissionCount);
  // The + 1 makes the upper bound inclusive: a draw of 0 to 3 gives 2 to 5.
  multi = kLeastMultiplier + random(kMostMultiplier - kLeastMultiplier + 1);
}

// Needs a valid missionNum: for others the list is empty, and all_of is then true.
bool ServerMission::SuccessMissionCheck(const MUser& user) const {
  return std::ranges::all_of(MissionCards(missionNum),
                             [&user](int cardnum) { return user.IsEatCardExist(cardnum); });
}

}  // namespace Matgo
