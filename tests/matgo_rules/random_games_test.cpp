/*
 * Plays seeded random games against the bare referee and checks after the moves that cards, coins
 * and both players' views still agree with its state. A seed fixes the shuffle and all later
 * choices, so a failing game can be repeated from the seed in its trace. Further cases force
 * draws, use one screen for both seats, and leave the game to its time limits.
 */
#include <random>

#include "../../src/matgo/table/deal_arrangement.h"
#include "match.h"
#include "matgo/rules/scoring.h"

namespace Matgo {
namespace {

constexpr int kGamesPerBatch = 500;
constexpr int kBatches = 3;

RandomBelow Seeded(int seed) {
  // The engine is shared, so copies of this function continue one sequence instead of each
  // starting it again. The bound must be above zero.
  return [engine = std::make_shared<std::mt19937>(seed)](int bound) {
    return static_cast<int>((*engine)() % bound);
  };
}

// The list stays empty while each of the fifty cards is in exactly one place.
QList<int> MisplacedCards(const GameState& game) {
  QList<int> seen = NumbersOf(game.dec);
  for (const Floors& slot : game.floors) seen += NumbersOf(slot.cards);
  for (const MUser& user : game.users) {
    seen += user.myPae;
    for (const EatPae pae : kPiles) seen += NumbersOf(user.Pile(pae));
  }
  std::array<int, kCardNumbers> places{};
  for (const int cardnum : seen) ++places.at(cardnum);

  QList<int> misplaced;
  // Dummy cards are counted in places but not checked, because they lie outside the pack and may
  // occur several times.
  for (int cardnum = 0; cardnum < kPackSize; ++cardnum) {
    if (places[cardnum] != 1) misplaced.append(cardnum);
  }
  return misplaced;
}

void ExpectViewShowsGame(const TableView& view, const GameState& game) {
  // A view knows its own hand only, while the floor and the piles of both seats are open to it.
  EXPECT_EQ(view.Hand(), game.users[view.Seat()].myPae);
  for (int slot = 0; slot < FLOORTOT; ++slot) {
    EXPECT_EQ(NumbersOf(view.Floors()[slot].cards), NumbersOf(game.floors[slot].cards));
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    for (const EatPae pae : kPiles) {
      EXPECT_EQ(NumbersOf(view.User(seat).Pile(pae)), NumbersOf(game.users[seat].Pile(pae)));
    }
  }
}

void ExpectSoundTable(const Match& match) {
  const GameState& game = match.State();
  EXPECT_EQ(MisplacedCards(game), QList<int>());
  // Money only changes hands: the two sums must still add up to 200000, and neither may fall below
  // zero.
  EXPECT_EQ(game.users[0].money + game.users[1].money, 2 * kStartMoney);
  EXPECT_GE(std::min(game.users[0].money, game.users[1].money), 0);
  for (const TableView& view : match.views) ExpectViewShowsGame(view, game);
}

// The messages that can name a card of the other hand must not do so.
void ExpectNoHiddenCardsTold(const std::vector<Packet>& heard, int seat) {
  for (const Packet& packet : heard) {
    // Messages without a seat, or about the listener's own seat, may name cards freely.
    if (!packet.Has("slot") || packet.Int("slot") == seat) continue;
    EXPECT_NE(packet.Id(), PT_MATGO_SET_CARDMARK);
    if (packet.Id() == PT_MATGO_DECTOPLAYER) {
      EXPECT_EQ(packet.Int("cardnum"), kHiddenCard);
    }
    // ShakeDone is the exception, since it shows the shaken cards to the other player.
    if (packet.Id() == PT_MATGO_SELECT_MSG && READ_PT_MATGO_SELECT_MSG(packet).type != Question::ShakeDone) {
      EXPECT_EQ(packet.Text("data"), "");
    }
  }
}

void ExpectEachSetAndGoAnnouncedOnce(const Match& match) {
  const auto& [first, second] = match.State().users;
  const auto times = [&match](Event event) { return std::ranges::count(match.events, event); };
  // The right side is true or false, so the count must be exactly 1 or 0; for 고 below it is the
  // sum of both players' calls.
  EXPECT_EQ(times(Event::초단), first.Is초단() || second.Is초단());
  EXPECT_EQ(times(Event::홍단), first.Is홍단() || second.Is홍단());
  EXPECT_EQ(times(Event::청단), first.Is청단() || second.Is청단());
  EXPECT_EQ(times(Event::고도리), first.Is고도리() || second.Is고도리());
  EXPECT_EQ(times(Event::오광), first.광버퍼.size() == 5 || second.광버퍼.size() == 5);
  EXPECT_EQ(times(Event::고), first.goCount + second.goCount);
}

void PlayAtRandom(Match& match, const RandomBelow& random) {
  // Starts one below the winning score, so a first offer at exactly that score passes. After that,
  // each offer to the same seat must be higher than its last one.
  std::array<int, kSeats> last_go_score = {kWinningScore - 1, kWinningScore - 1};
  while (match.referee.IsRunning() && !testing::Test::HasFailure()) {
    if (match.AwaitsAnswer()) {
      if (match.question.type == Question::SelectGoStop) {
        const int score = match.question.data.toInt();
        EXPECT_GT(score, std::exchange(last_go_score[match.Mover()], score));
      }
      match.Answer(random(3) > 0 ? kFirstButton : kSecondButton);
      continue;
    }
    const EatPae source = random(2) == 0 ? EatPae::열끗 : EatPae::피;
    const EatPae target = source == EatPae::피 ? EatPae::열끗 : EatPae::피;
    // The direction is random and often impossible. Whether the referee grants or ignores the
    // request, no card may be lost and the views must still agree.
    match.Send(match.Mover(), WRITE_PT_MATGO_GUKJIN_MOVE(0, source, target, GukjinMoveStep::Request));
    ExpectSoundTable(match);

    // A copy, because playing a card changes the hand in the referee's state.
    const QList<int> hand = match.State().Mover().myPae;
    match.Play(hand[random(static_cast<int>(hand.size()))]);
  }
}

// Whether the deal is arranged, and the batch of seeds.
class RandomGames : public testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(RandomGames, EndInAResultWithEveryCardAndCoinAccountedFor) {
  const auto [arranged, batch] = GetParam();
  // Batch 1 covers seeds 500 to 999. Three batches, each with and without the arranged deal, make
  // 3000 games.
  for (int seed = batch * kGamesPerBatch; seed < (batch + 1) * kGamesPerBatch && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    const RandomBelow random = Seeded(seed);
    Deal deal = ShuffleCards(random);
    if (arranged) CardTest(deal.cards);

    Match match;
    match.Start(deal, arranged ? 0 : random(kSeats));
    PlayAtRandom(match, random);

    ASSERT_TRUE(match.referee.Result());
    ExpectSoundTable(match);
    ExpectEachSetAndGoAnnouncedOnce(match);
    for (int seat = 0; seat < kSeats; ++seat) ExpectNoHiddenCardsTold(match.heard[seat], seat);
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomGames, testing::Combine(testing::Bool(), testing::Range(0, kBatches)));

// A pack that is eaten whole always gives somebody seven points, so this deal strands two months.
TEST(RunningOutOfCards, IsADraw) {
  constexpr std::array kFloorAndReplacements = {40, 41, 42, 44, 45, 46, 48, 49, 43, 47};
  int draws = 0;
  for (int seed = 0; seed < 100; ++seed) {
    const RandomBelow random = Seeded(seed);
    Deal deal = ShuffleCards(random);
    int position = kFloorPosition;
    // The first eight cards form the floor. Of these, 48 and 49 are replaced by 43 and 47, so 40
    // to 47 lie there as two full months that no card in a hand can match.
    for (const int cardnum : kFloorAndReplacements) SwipCard(deal.cards, cardnum, position++);

    Match match;
    match.Start(deal);
    PlayAtRandom(match, random);
    // Some of these deals are still won; the loop passes over them and asks for at least one draw
    // in a hundred.
    if (match.referee.Result().value().special != Special::Draw) continue;
    ++draws;
    EXPECT_TRUE(match.State().dec.isEmpty());
    EXPECT_EQ(match.heard[0].back().Id(), PT_MATGO_FINAL_SCORE) << "no money may follow";
  }
  EXPECT_GT(draws, 0);
}

TEST(SharedScreen, SeesBothHandsAndTheArrangedOpening) {
  Deal deal = ShuffleCards(Seeded(1));
  CardTest(deal.cards);
  std::vector<Packet> heard;
  Referee referee([&heard](const QString& text) { heard.emplace_back(text); });
  referee.StartGame(deal, 0);
  EXPECT_EQ(ParseList(heard.front().Text("cards")), deal.cards.mid(0, kFloorPosition));
  EXPECT_TRUE(heard.front().Text("floor").startsWith("42,48,9,5,1,2,22,"));

  // It waits for the report of both seats, however long that takes.
  referee.Receive(Packet(WRITE_PT_MATGO_ACTION_DONE(0)));
  // One seat has reported, and even 1000 seconds must not stand in for the other: the deal remains
  // the only message.
  referee.Step(1000);
  EXPECT_EQ(heard.size(), 1U);

  for (int step = 0; step < 20; ++step) {
    for (int seat = 0; seat < kSeats; ++seat) referee.Receive(Packet(WRITE_PT_MATGO_ACTION_DONE(seat)));
    referee.Step(1);
  }
  EXPECT_EQ(referee.Awaited(), Referee::Awaiting::Card);
  // The deal put 48 on slot 1. Card 3 has taken its place, and 1 and 2 of the same month have
  // gathered on it.
  EXPECT_EQ(NumbersOf(referee.State().floors[1].cards), QList<int>({3, 1, 2}));
}

TEST(SilentSeats, AreCarriedToAResultByTheTimeLimits) {
  Match match({.answer = 3, .card = 3, .animation = 3});
  // Goes to the referee directly, because Match::Start would report the animations and here nobody
  // may answer at all.
  match.referee.StartGame(ShuffleCards(Seeded(2)), 1);
  for (int step = 0; step < 2000 && match.referee.IsRunning(); ++step) match.referee.Step(1);
  EXPECT_TRUE(match.referee.Result());
  EXPECT_EQ(MisplacedCards(match.State()), QList<int>());
}

}  // namespace
}  // namespace Matgo
