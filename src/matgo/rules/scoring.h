#pragma once

#include "matgo/messages/messages.h"
#include "matgo/rules/game_state.h"

namespace Matgo {

// The points from which a seat may stop the game.
inline constexpr int kWinningScore = 7;

// Brings a seat's score and the penalties that follow from its piles up to date, and reports them.
S_PT_MATGO_SCORE_INFO UpdateScore(GameState& game, int seat);

struct Settlement {
  S_PT_MATGO_FINAL_SCORE result;
  qint64 money = 0;  // What the loser owes, which may be more than it has.
};

// What a game that ends in this way is worth to the mover.
Settlement Settle(GameState& game, Special ending);

}  // namespace Matgo
