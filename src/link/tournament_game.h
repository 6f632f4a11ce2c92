#pragma once

#include "protocol/tournament_codes.h"
#include "shell/state/enums.h"

// The game that a tournament's messages name. They number short deck otherwise than the rooms do.
constexpr HoldemType TournamentGame(int game) {
  return game == Tourna::kShortDeck ? HoldemType::ShortDeck : static_cast<HoldemType>(game);
}
