/*
 * Plays poker hands directly on Hand, with no server or clock, and checks hand names and order,
 * turns, betting limits and payouts. Start builds a hand and posts antes and blinds; PlayOut runs
 * it to the end and returns the final stacks. Tests that need finer control call Act themselves.
 * Fixed seeds make the shuffled decks and random moves the same on each run.
 */
#include "server/holdem/hand.h"

namespace server {
namespace {

using enum PokerGame;
using testing::ElementsAre;

// "As Td" is the ace of spades and the ten of diamonds.
Cards Parse(const QString& text) {
  // The number is the rank, counted from the ace, plus kRanks times the suit: with 13 ranks, Td is
  // 9 + 13 * 2 = 35.
  Cards cards;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    cards.push_back(QString("A23456789TJQK").indexOf(word[0]) + kRanks * QString("chds").indexOf(word[1]));
  }
  return cards;
}

// Seats 0, 1, ... in dealing order, with blinds of 5 and 10 posted. The deck lists each seat's cards, then
// the board.
Hand Start(const std::vector<Money>& stacks, const QString& deck = {}, PokerGame game = kHoldem,
           Money ante = 0) {
  std::vector<Contender> contenders;
  for (const Money stack : stacks)
    contenders.push_back({.seat = static_cast<int>(contenders.size()), .stack = stack});
  Random random(1);
  Hand hand(game, {5, ante}, contenders, deck.isEmpty() ? ShuffledDeck(game, random) : Parse(deck));
  hand.PostAntes();
  hand.PostBlinds();
  return hand;
}

std::vector<Money> PlayOut(Hand& hand, const std::function<Decision()>& decide) {
  while (true) {
    while (hand.Turn()) hand.Act(decide());
    // Comes before the exit test, so an uncalled bet is also returned when everybody else has
    // folded, and is out of the pots before they are paid.
    hand.ReturnUncalledBet();
    if (!hand.Contested() || hand.CurrentStreet() == Street::kRiver) break;
    hand.DealNextStreet();
  }
  hand.PayPots();
  std::vector<Money> stacks;
  for (const Contender& contender : hand.Contenders()) stacks.push_back(contender.stack);
  return stacks;
}

// More than the stacks used here, so it relies on Act to cut the raise down to the stack or the
// pot limit.
Decision AllIn() { return {Move::kRaise, 1'000'000}; }

TEST(PokerRules, NamesTheBestHand) {
  // Omaha uses exactly two hole cards, so three aces in hand are just a pair. In short deck the
  // ace also stands below the six.
  const std::tuple<PokerGame, QString, QString, QString> cases[] = {
      {kHoldem, "As Kd", "", "A 탑"},
      {kHoldem, "Ts Td", "", "10 원페어"},
      {kHoldem, "Ks 9d", "Kh 9c 2s 2d 4h", "K 9 투페어"},
      {kHoldem, "7s 7d", "7h Kc 2s", "7 트리플"},
      {kHoldem, "As 2d", "3h 4c 5s Kd Kh", "5 스트레이트"},
      {kHoldem, "Qs Kd", "Ah 2c 3s", "A 탑"},
      {kHoldem, "As Kd", "Qh Jc Ts", "마운틴"},
      {kHoldem, "As 2d", "3s 4s 5s 9s Kh", "A 플러쉬"},
      {kHoldem, "8s 8d", "8h Jc Js Jd 2c", "J 풀하우스"},
      {kHoldem, "8s 8d", "8h 8c Js", "8 포카드"},
      {kHoldem, "As 2s", "3s 4s 5s 6d", "5 스티플"},
      {kHoldem, "As Ks", "Qs Js Ts", "로티플"},
      {kOmaha, "As Ad Ah Kc", "", "A 원페어"},
      {kOmaha, "As Kd Qd 3h", "2s 5s 9s Js 7h", "A 탑"},
      {kOmaha, "As Ks Qs Js", "2s 5s 9d 9c 9h", "9 트리플"},
      {kShortDeck, "As 6d", "7h 8c 9s", "9 스트레이트"},
      {kHoldem, "As 6d", "7h 8c 9s", "A 탑"},
  };
  for (const auto& [game, hole, board, name] : cases) {
    EXPECT_EQ(BestHand(game, Parse(hole), Parse(board)).Name(), name) << qPrintable(hole + " on " + board);
  }
}

TEST(PokerRules, RanksHands) {
  // The columns after the game are board, better hand, worse hand. A flush beats a full house in
  // short deck, so the fifth row swaps the hands of the fourth.
  const std::tuple<PokerGame, QString, QString, QString> better_then_worse[] = {
      {kHoldem, "Ah 9c 7d 4s 2c", "As Kd", "Ad Qs"},    {kHoldem, "3h 4c 5d Ks Kc", "6s 2d", "Ad 2s"},
      {kHoldem, "Kh Kc 5d 5s 2c", "As 3d", "4d 4s"},    {kHoldem, "Kh Kc 9h 7h 6s", "9s 9d", "Ah Jh"},
      {kShortDeck, "Kh Kc 9h 7h 6s", "Ah Jh", "9s 9d"}, {kShortDeck, "7h 8c 9d Ks Kc", "Ts 6d", "Ad 6s"},
  };
  for (const auto& [game, board, better, worse] : better_then_worse) {
    EXPECT_GT(BestHand(game, Parse(better), Parse(board)).strength,
              BestHand(game, Parse(worse), Parse(board)).strength)
        << qPrintable(board);
  }
}

TEST(PokerRules, TheBigBlindHasTheLastWordAndHeadsUpTheButtonOpens) {
  // The last seat has the button, so heads-up seat 1 opens before the flop and speaks last after
  // it.
  const std::pair<std::vector<Money>, std::vector<int>> cases[] = {{{100, 100, 100}, {2, 0, 1, 0, 1, 2}},
                                                                   {{100, 100}, {1, 0, 0, 1}}};
  for (const auto& [stacks, expected] : cases) {
    Hand hand = Start(stacks);
    std::vector<int> turns;
    while (hand.Turn()) turns.push_back(hand.Act({Move::kCall}).seat);
    hand.DealNextStreet();
    while (hand.Turn()) turns.push_back(hand.Act({Move::kCheck}).seat);
    EXPECT_EQ(turns, expected);
  }
}

TEST(PokerRules, RaisesStayWithinTheLimits) {
  Hand hand = Start({1000, 45, 1000});
  EXPECT_EQ(hand.Act({Move::kRaise, 11}).chips, 20);
  EXPECT_EQ(hand.Act({Move::kRaise, 40}).chips, 35);
  EXPECT_TRUE(hand.Act(AllIn()).all_in);
  // The all-in to 45 adds 5 to the 40, less than the last full raise of 20, so the next minimum is
  // 45 + 20 = 65.
  EXPECT_EQ(hand.TurnChoices().min_raise_to, 65);
  hand.Act({Move::kCall});
  EXPECT_FALSE(hand.TurnChoices().may_raise) << "a short all-in does not reopen the betting";
  EXPECT_EQ(hand.Act({Move::kCheck}).move, Move::kFold);

  Hand omaha = Start({1000, 1000, 1000}, {}, kOmaha);
  // Calling 10 makes the pot 25, so the limit is 10 + 25 = 35. The next seat calls 30 for a pot of
  // 80, and its limit is 35 + 80 = 115.
  EXPECT_EQ(omaha.Act(AllIn()).chips, 35);
  EXPECT_EQ(omaha.TurnChoices().max_raise_to, 115);
}

TEST(PokerRules, PaysSidePotsAndReturnsWhatNobodyCalled) {
  // Aces win 3 * 50 = 150, kings win the side pot of 2 * 150 = 300, and seat 2 gets back the 300
  // nobody matched.
  Hand hand = Start({50, 200, 500}, "As Ad Ks Kd Qs Qd  2c 7h 9d Jc 3h");
  EXPECT_THAT(PlayOut(hand, AllIn), ElementsAre(150, 300, 300));
}

TEST(PokerRules, SplitsAPotWithTheOddChipLeftOfTheButton) {
  // The pot is 3 * 11 = 33. Seats 0 and 1 tie for 16 each, and the odd chip goes to seat 0, next
  // after the button in seat 2.
  Hand hand = Start({100, 100, 100}, "As Kd Ad Ks 4s 5d  Ac 7h 9d Jc 3h", kHoldem, 1);
  EXPECT_THAT(PlayOut(hand, [] { return Decision{Move::kCall}; }), ElementsAre(106, 105, 89));
}

TEST(PokerRules, WildPlayConservesChipsAndNobodyWinsMoreThanTheyCovered) {
  Random random(7);
  for (int round = 0; round < 3000; ++round) {
    const auto game = static_cast<PokerGame>(round % 3);
    std::vector<Contender> contenders(2 + random.Below(8));
    Money total = 0;
    for (int seat = 0; Contender & contender : contenders) {
      contender = {.seat = seat++, .stack = 1 + random.Below(random.Chance(0.3) ? 12 : 300)};
      total += contender.stack;
    }
    Hand hand(game, {5, random.Below(3)}, contenders, ShuffledDeck(game, random));
    hand.PostAntes();
    hand.PostBlinds();
    const std::vector<Money> stacks = PlayOut(hand, [&] {
      constexpr Move kMoves[] = {Move::kFold, Move::kCheck, Move::kCall, Move::kCall, Move::kRaise};
      return Decision{kMoves[random.Below(5)], random.Below(200) - 20};
    });

    ASSERT_EQ(std::accumulate(stacks.begin(), stacks.end(), Money{0}), total) << round;
    for (const Contender& contender : hand.Contenders()) {
      Money covered = 0;
      // Nobody can take more from a player than they staked themselves: with 50, 200 and 200 in,
      // the first wins at most 150.
      for (const Contender& other : hand.Contenders()) covered += std::min(other.staked, contender.staked);
      ASSERT_GE(contender.stack, 0) << round;
      ASSERT_LE(contender.won, contender.folded ? 0 : covered) << round;
    }
  }
}

}  // namespace
}  // namespace server
