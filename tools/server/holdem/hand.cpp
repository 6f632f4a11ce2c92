/*
 * Moves chips and turns through a hand held in one list of contenders, the button last. Every chip
 * that goes in passes through Put, which keeps the stack, street bet and total stake in step and
 * logs the action. PassTurnTo picks the next player after the blinds, each action and each new
 * street, and leaves the turn empty once the betting is over. Then the uncalled bet goes back
 * before the next street clears the bets, or before PayPots splits the stakes.
 */
#include "server/holdem/hand.h"

#include <set>
#include <stdexcept>

namespace server {
namespace {

constexpr int kFlopCards = 3;

}  // namespace

Hand::Hand(PokerGame game, Stakes stakes, std::vector<Contender> contenders, Cards deck)
    : game_(game), stakes_(stakes), contenders_(std::move(contenders)), deck_(std::move(deck)) {
  for (Contender& contender : contenders_) Draw(contender.cards, HoleCardCount(game_));
}

std::vector<Action> Hand::PostAntes() {
  std::vector<Action> antes;
  if (stakes_.ante == 0) return antes;
  for (Contender& contender : contenders_) {
    antes.push_back(Put(contender, Move::kAnte, stakes_.ante));
    // The ante stays in `staked` but does not count towards the call: with an ante of 200 and a
    // big blind of 2000, a player still owes the full 2000.
    contender.bet = 0;
  }
  return antes;
}

std::vector<Action> Hand::PostBlinds() {
  const bool heads_up = contenders_.size() == 2;  // then the button posts the small blind
  const size_t small = heads_up ? 1 : 0;
  const size_t big = heads_up ? 0 : 1;
  const std::vector<Action> blinds = {Put(contenders_[small], Move::kSmallBlind, stakes_.small_blind),
                                      Put(contenders_[big], Move::kBigBlind, stakes_.BigBlind())};
  // The price is the full big blind even if its poster had fewer chips.
  bet_to_match_ = raise_size_ = stakes_.BigBlind();
  // With three players this starts at index 2, the button; heads-up it wraps to index 1, again the
  // button.
  PassTurnTo(big + 1);
  return blinds;
}

Choices Hand::TurnChoices() const {
  const Contender& player = *Turn();
  Choices choices{.to_call = ToCall(player)};

  // An all-in of less than a full raise does not reopen the betting for those who have acted.
  const bool open = !player.acted_at || bet_to_match_ - *player.acted_at >= raise_size_;
  // Example: a player acted at 1000 and the last full raise was 1000. An all-in to 1500 leaves
  // only a call or fold, but a second one to 2000 adds up to a full raise and opens the betting
  // again.
  choices.may_raise = open && player.stack > choices.to_call && HasActiveOpponent(player);

  const Money all_in = player.bet + player.stack;
  // The most a pot-limit raise may add is the pot after the call. With blinds of 500 and 1000
  // posted, the first player may go to 1000 + (1500 + 1000) = 3500.
  const Money pot_limit = bet_to_match_ + std::max(Pot() + choices.to_call, raise_size_);
  choices.max_raise_to = game_ == PokerGame::kOmaha ? std::min(all_in, pot_limit) : all_in;
  // A stack too short for a full raise may still go all-in, so the minimum drops to the maximum.
  choices.min_raise_to = std::min(bet_to_match_ + raise_size_, choices.max_raise_to);
  return choices;
}

Action Hand::Act(Decision decision) {
  if (!turn_) throw std::logic_error("nobody is on turn");
  const size_t on_turn = *turn_;
  Contender& player = contenders_[on_turn];
  const Choices choices = TurnChoices();
  const bool free = choices.to_call == 0;

  Action action;
  if (decision.move == Move::kRaise && choices.may_raise) {
    const Money total = std::clamp(decision.raise_to, choices.min_raise_to, choices.max_raise_to);
    // A raise from 1000 to 3000 makes the next minimum 5000; a short all-in leaves the raise size
    // as it was.
    raise_size_ = std::max(raise_size_, total - bet_to_match_);
    bet_to_match_ = total;
    action = Put(player, Move::kRaise, total - player.bet);
  } else if (decision.move == Move::kFold || (decision.move == Move::kCheck && !free)) {
    player.folded = true;
    action = Put(player, Move::kFold, 0);
  } else {
    // A raise that is not allowed also ends here, as a check or a call. Put caps the call at the
    // stack.
    action = Put(player, free ? Move::kCheck : Move::kCall, choices.to_call);
  }
  player.acted_at = bet_to_match_;
  PassTurnTo(on_turn + 1);
  return action;
}

void Hand::ReturnUncalledBet() {
  Contender& highest = *std::ranges::max_element(contenders_, {}, &Contender::bet);
  // Bets of 5000 and 2000 give 3000 back; a tie for the highest gives nothing.
  const Money uncalled = highest.folded ? 0 : highest.bet - HighestOtherBet(highest);
  highest.stack += uncalled;
  highest.bet -= uncalled;
  highest.staked -= uncalled;
}

void Hand::DealNextStreet() {
  // Must not be called after the river, as there is no later street.
  street_ = static_cast<Street>(static_cast<int>(street_) + 1);
  Draw(board_, street_ == Street::kFlop ? kFlopCards : 1);
  for (Contender& contender : contenders_) {
    contender.bet = 0;
    // Without this, nobody would get a turn on the new street, where there is nothing to call yet.
    contender.acted_at.reset();
  }
  bet_to_match_ = 0;
  raise_size_ = stakes_.BigBlind();
  PassTurnTo(0);
}

std::vector<std::vector<Share>> Hand::PayPots() {
  std::set<Money> levels;
  for (const Contender& contender : contenders_) {
    if (!contender.folded) levels.insert(contender.staked);
  }

  std::vector<std::vector<Share>> pots;
  // Each pot is the growth of this running total. If A staked 1000, B and C 3000 each, and D
  // folded after 500, the levels are 1000 and 3000: the main pot is 3500, and B and C play for
  // 7500 - 3500 = 4000.
  Money paid = 0;
  for (const Money level : levels) {
    const bool last = level == *levels.rbegin();  // it also takes what folded players staked beyond it
    Money up_to_level = 0;
    for (const Contender& contender : contenders_) {
      up_to_level += last ? contender.staked : std::min(contender.staked, level);
    }
    pots.push_back(Award(up_to_level - paid, level));
    paid = up_to_level;
  }
  return pots;
}

bool Hand::Contested() const { return std::ranges::count(contenders_, false, &Contender::folded) > 1; }

// May be false while the hand is still contested, when all but one of the remaining players are
// all-in.
bool Hand::BettingGoesOn() const { return std::ranges::count_if(contenders_, &Contender::CanAct) > 1; }

// Summed from the stakes, so paying the pots does not lower it, but returning an uncalled bet
// does.
Money Hand::Pot() const {
  Money pot = 0;
  for (const Contender& contender : contenders_) pot += contender.staked;
  return pot;
}

const Contender* Hand::Find(int seat) const {
  const auto found = std::ranges::find(contenders_, seat, &Contender::seat);
  return found == contenders_.end() ? nullptr : &*found;
}

void Hand::Draw(Cards& target, int count) {
  target.insert(target.end(), deck_.begin(), deck_.begin() + count);
  deck_.erase(deck_.begin(), deck_.begin() + count);
}

Action Hand::Put(Contender& contender, Move move, Money chips) {
  chips = std::min(chips, contender.stack);
  contender.stack -= chips;
  contender.bet += chips;
  contender.staked += chips;
  // Needs chips to have moved, so a check or fold is not marked as all-in.
  actions_.push_back({street_, contender.seat, move, chips, chips > 0 && contender.stack == 0});
  return actions_.back();
}

bool Hand::HasActiveOpponent(const Contender& contender) const {
  // Compares addresses, so the argument must be an element of `contenders_`, not a copy.
  return std::ranges::any_of(contenders_,
                             [&](const Contender& other) { return &other != &contender && other.CanAct(); });
}

Money Hand::HighestOtherBet(const Contender& contender) const {
  Money highest = 0;
  for (const Contender& other : contenders_) {
    if (&other != &contender) highest = std::max(highest, other.bet);
  }
  return highest;
}

// A big blind that is all-in for less still sets the price, unless nobody is left to pay it to.
Money Hand::ToCall(const Contender& contender) const {
  // Heads-up, if the big blind is all-in for 300 and the small blind has 500 in, the price is 300
  // and nothing is owed.
  const Money price = HasActiveOpponent(contender) ? bet_to_match_ : HighestOtherBet(contender);
  return std::max<Money>(0, price - contender.bet);
}

void Hand::PassTurnTo(size_t first) {
  turn_.reset();
  if (!Contested()) return;
  for (size_t step = 0; step < contenders_.size() && !turn_; ++step) {
    const size_t index = (first + step) % contenders_.size();
    const Contender& next = contenders_[index];
    // The big blind still gets a turn when everybody has just called, because posting does not set
    // `acted_at`.
    const bool has_a_say = ToCall(next) > 0 || (!next.acted_at && HasActiveOpponent(next));
    if (next.CanAct() && has_a_say) turn_ = index;
  }
}

// Splits one pot among the best hands that staked `level`. Odd chips go round from the button's left.
std::vector<Share> Hand::Award(Money chips, Money level) {
  std::vector<Contender*> winners;
  int best = 0;
  for (Contender& contender : contenders_) {
    if (contender.folded || contender.staked < level) continue;
    const int strength = ValueOf(contender).strength;
    if (strength > best) winners.clear();
    if (strength >= best) winners.push_back(&contender);
    best = std::max(best, strength);
  }

  std::vector<Share> shares;
  const Money count = std::ssize(winners);
  for (Contender* winner : winners) {
    // The first `chips % count` winners get one chip more: 1000 among three gives 334, 333 and
    // 333.
    const Money share = chips / count + (std::ssize(shares) < chips % count ? 1 : 0);
    winner->won += share;
    winner->stack += share;
    shares.push_back({winner->seat, share});
  }
  return shares;
}

}  // namespace server
