#pragma once

#include <array>
#include <optional>

#include "matgo/rules/deal.h"

namespace Matgo {

inline constexpr int kDefaultStake = 100;

// Where every card lies and whose turn it is. Seats are the server's.
struct GameState {
  std::array<MUser, kSeats> users;
  Floor floors;
  Cards dec;  // The top card first.
  ServerMission mission;
  int firstNum = 0;              // The seat that began.
  int raceNum = 0;               // The seat to move; after a game, the winner.
  int turnCount = 0;             // The rounds that both seats have played.
  int roomEnti = kDefaultStake;  // Money per point.

  MUser& Mover() { return users[raceNum]; }
  const MUser& Mover() const { return users[raceNum]; }
  MUser& Opponent() { return users[OtherSeat(raceNum)]; }
  const MUser& Opponent() const { return users[OtherSeat(raceNum)]; }

  // Takes all cards off the table. Money and stake stay.
  void GameReset();
  // Lays a deal out on an empty table.
  void LayOut(const Deal& deal, int first);
  void PassTurn();

  // The first month of which the mover holds at least `tot` cards.
  std::optional<int> IsPlayerSameDiv(int tot) const;
  // The hint for a month card in the mover's hand.
  CardMark MarkOf(int cardnum) const;
};

}  // namespace Matgo
