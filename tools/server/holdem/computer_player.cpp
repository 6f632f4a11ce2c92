/*
 * Decides a computer player's move from a single number, its confidence in its cards. The number
 * comes from the hole cards alone before the flop and from the gain over the board after it, then
 * gets a random swing so that equal cards are not always played alike. DecideForComputer compares
 * it with thresholds to bet, raise, call or fold. PlayerView passes in the acting player's own
 * cards and the public state, so the decision rests on nothing else.
 */
#include "server/holdem/computer_player.h"

namespace server {
namespace {

// Confidence runs from 0 (nothing) to 1 (unbeatable).
constexpr double kMoodSwing = 0.12;
constexpr double kConfidenceToBet = 0.55;
constexpr double kConfidenceToRaise = 0.78;
constexpr double kConfidenceToSeeTheFlop = 0.32;
constexpr double kConfidenceToStay = 0.26;
constexpr double kBluffChance = 0.08;
constexpr double kRichGamePenalty = 0.08;  // Omaha and short deck deal everybody better hands
constexpr int kShortStackBlinds = 8;

double StartingConfidence(const PlayerView& view) {
  const HandValue value = BestHand(view.game, view.self.cards, {});
  // A pair of aces gives 0.45 + 0.5 = 0.95, a pair of twos about 0.52.
  if (value.category == Category::kPair) return 0.45 + 0.5 * value.ranks[0] / kAce;
  const bool suited = SuitOf(value.cards[0]) == SuitOf(value.cards[1]);
  // The ranks are in falling order, so the difference is not negative; king and jack, 13 - 11,
  // still count as connected.
  const bool connected = value.ranks[0] - value.ranks[1] <= 2;
  return 0.3 * (value.ranks[0] + value.ranks[1]) / kAce + (suited ? 0.08 : 0) + (connected ? 0.05 : 0);
}

// Counts only what the player's own cards add to the board.
double MadeConfidence(const PlayerView& view) {
  const HandValue own = BestHand(view.game, view.self.cards, view.board);
  // Hold'em rules let the board stand alone. Under Omaha's, no choice could hold two hole cards
  // and the result would be empty.
  const HandValue shared = BestHand(PokerGame::kHoldem, {}, view.board);
  const int gain = std::max(0, static_cast<int>(own.category) - static_cast<int>(shared.category));
  constexpr std::array kByGain = {0.1, 0.42, 0.62, 0.72, 0.8};
  // A full house over a board with one pair gains 6 - 1 = 5 categories and is held to the last
  // entry, 0.8. Two pairs that lie on the board gain nothing and start from 0.1.
  return kByGain[std::min<size_t>(gain, kByGain.size() - 1)] + 0.15 * own.ranks[0] / kAce;
}

double Confidence(const PlayerView& view, Random& random) {
  double confidence = view.board.empty() ? StartingConfidence(view) : MadeConfidence(view);
  if (view.game != PokerGame::kHoldem) confidence -= kRichGamePenalty;
  return confidence + random.Between(-kMoodSwing, kMoodSwing);
}

Decision Raise(const PlayerView& view, Random& random) {
  // A raise names the whole bet of the round, not the chips added to it.
  const Money called = view.self.bet + view.choices.to_call;
  const Money total = called + qRound64((view.pot + view.choices.to_call) * random.Between(0.4, 0.9));
  // Rounds down to whole small blinds. With a pot of 100, 20 to call, no bet so far and a factor
  // of 0.5 the total is 20 + 60 = 80; a small blind of 25 makes it 75.
  return {Move::kRaise, total - total % view.stakes.small_blind};
}

}  // namespace

PlayerView PlayerView::OfTurn(const Hand& hand) {
  return {hand.Game(), *hand.Turn(), hand.Board(), hand.Pot(), hand.Blinds(), hand.TurnChoices()};
}

Decision DecideForComputer(const PlayerView& view, Random& random) {
  const double confidence = Confidence(view, random);
  const bool short_stacked = view.self.stack <= kShortStackBlinds * view.stakes.BigBlind();
  // With a short stack a good hand goes straight to the highest raise allowed.
  if (short_stacked && confidence > kConfidenceToBet) return {Move::kRaise, view.choices.max_raise_to};

  if (view.choices.to_call == 0) {
    const bool bets = confidence > kConfidenceToBet || random.Chance(kBluffChance);
    return bets ? Raise(view, random) : Decision{Move::kCheck};
  }
  if (confidence > kConfidenceToRaise)
    return random.Chance(0.6) ? Raise(view, random) : Decision{Move::kCall};

  // A call costs no more than the stack, however large the bet is.
  const double price = std::min(view.choices.to_call, view.self.stack);
  const double least = view.board.empty() ? kConfidenceToSeeTheFlop : kConfidenceToStay;
  // The needed confidence grows with the price, measured against the pot and against the stack.
  // After the flop, 10 to call into 90 with a stack of 100 needs 0.26 + 0.035 + 0.02 = 0.315.
  const double needed = least + 0.35 * price / (view.pot + price) + 0.2 * price / view.self.stack;
  return {confidence > needed ? Move::kCall : Move::kFold};
}

}  // namespace server
