#pragma once

#include "server/holdem/hand.h"
#include "server/random.h"

namespace server {

// All that a computer player knows at its turn: its own cards and what lies open on the table.
struct PlayerView {
  static PlayerView OfTurn(const Hand& hand);

  PokerGame game;
  Contender self;
  Cards board;
  Money pot;
  Stakes stakes;
  Choices choices;
};

// Plays good hands, pays a fair price for the others and now and then bluffs.
Decision DecideForComputer(const PlayerView& view, Random& random);

}  // namespace server
