#pragma once

#include <QList>

#include "matgo/rules/shuffle.h"
#include "matgo/rules/user.h"

namespace Matgo {

// Missions 0 to 11 ask for a whole month, the rest for a set of three.
inline constexpr int kMissionCount = 17;

// The three or four cards that a mission asks for; none for a number that is no mission.
QList<int> MissionCards(int missionNum);

// The mission of one game: a winner who has eaten all its cards wins `multi` times as much.
struct ServerMission {
  int missionNum = 0;
  int multi = 2;

  void GenerateMission(const RandomBelow& random);
  bool SuccessMissionCheck(const MUser& user) const;
};

}  // namespace Matgo
