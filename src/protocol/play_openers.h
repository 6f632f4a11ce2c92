#pragma once

#include <span>

// The kinds that the client sends to begin play, which the day's play window, once it has run out, holds back
// at the send. What goes on with a game under way begins none: the next hand, a top-up, a change of seat, a
// re-buy, a tournament's table move and a rematch.
enum class Opening {
  Always,
  // From an onlooker only: from a seated user the same kind is a change of seat.
  FromOnlooker,
};

struct PlayOpener {
  int id;
  Opening when;
};

// A message set that a channel speaks in place of the main catalogue for a while, as at a Matgo table, whose
// numbers may be the catalogue's for other kinds.
struct MessageSet {
  // The kinds that the set defines; any other is the main catalogue's.
  std::span<const int> kinds;
  // Those of its kinds that begin play.
  std::span<const PlayOpener> openers;
};

// Whether kind `id`, sent on a channel that speaks `set` (the main catalogue when null), begins play for a
// user who is, or is not, seated at that channel's table.
bool BeginsPlay(const MessageSet* set, int id, bool seated);
