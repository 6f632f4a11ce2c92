#pragma once

#include <optional>
#include <vector>

#include "server/accounts.h"
#include "server/holdem/cards.h"

namespace server {

inline constexpr int kNoSeat = -1;

struct Stakes {
  Money small_blind = 0;
  Money ante = 0;

  Money BigBlind() const { return 2 * small_blind; }
};

enum class Street { kPreFlop, kFlop, kTurn, kRiver };
enum class Move { kAnte, kSmallBlind, kBigBlind, kFold, kCheck, kCall, kRaise };

struct Decision {
  Move move = Move::kFold;
  Money raise_to = 0;  // the player's whole bet on this street
};

struct Action {
  Street street;
  int seat;
  Move move;
  Money chips;  // what the action added to the pot
  bool all_in;
};

// What the player whose turn it is may do.
struct Choices {
  Money to_call = 0;  // may be more than the stack
  bool may_raise = false;
  Money min_raise_to = 0;
  Money max_raise_to = 0;
};

struct Contender {
  int seat = kNoSeat;
  Money stack = 0;
  Cards cards;
  Money bet = 0;     // on this street
  Money staked = 0;  // in the whole hand
  Money won = 0;
  bool folded = false;
  std::optional<Money> acted_at;  // the bet to match when the player last acted on this street

  bool CanAct() const { return !folded && stack > 0; }
  Money Gain() const { return won - staked; }
};

struct Share {
  int seat;
  Money chips;
};

// The rules of one hand, from the antes to the pots. It knows nothing of time or messages.
// Omaha is pot-limit, the other games no-limit.
class Hand {
 public:
  // Takes two or more contenders (seat and stack) in dealing order, the button last, and deals from the
  // deck's front.
  Hand(PokerGame game, Stakes stakes, std::vector<Contender> contenders, Cards deck);

  std::vector<Action> PostAntes();
  std::vector<Action> PostBlinds();

  // The player to act; null when the street's betting is over.
  const Contender* Turn() const { return turn_ ? &contenders_[*turn_] : nullptr; }
  Choices TurnChoices() const;

  // Plays the legal move nearest to the decision. A check that is not free is a fold.
  Action Act(Decision decision);

  // Gives back the part of the street's highest bet that nobody matched.
  void ReturnUncalledBet();
  void DealNextStreet();

  // Pays the main pot and the side pots, and returns their shares in that order.
  std::vector<std::vector<Share>> PayPots();

  bool Contested() const;
  bool BettingGoesOn() const;
  Money Pot() const;
  HandValue ValueOf(const Contender& contender) const { return BestHand(game_, contender.cards, board_); }
  const Contender* Find(int seat) const;

  PokerGame Game() const { return game_; }
  const Stakes& Blinds() const { return stakes_; }
  Street CurrentStreet() const { return street_; }
  int Button() const { return contenders_.back().seat; }
  const Cards& Board() const { return board_; }
  const std::vector<Contender>& Contenders() const { return contenders_; }
  const std::vector<Action>& Actions() const { return actions_; }

 private:
  void Draw(Cards& target, int count);
  Action Put(Contender& contender, Move move, Money chips);
  bool HasActiveOpponent(const Contender& contender) const;
  Money HighestOtherBet(const Contender& contender) const;
  Money ToCall(const Contender& contender) const;
  void PassTurnTo(size_t first);
  std::vector<Share> Award(Money chips, Money level);

  PokerGame game_;
  Stakes stakes_;
  std::vector<Contender> contenders_;
  Cards deck_;
  Cards board_;
  Street street_ = Street::kPreFlop;
  std::optional<size_t> turn_;
  Money bet_to_match_ = 0;
  Money raise_size_ = 0;  // of the street's last full raise
  std::vector<Action> actions_;
};

}  // namespace server
