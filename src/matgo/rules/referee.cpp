/*
 * Runs a game as one chain of coroutines driven by the pacer: the deal, the checks of the dealt
 * cards, then turn after turn until a settlement. Waits for players, animations and pauses suspend
 * the chain, while game_ and turn_ carry the state across them. FinalScore ends a game from
 * wherever it is awaited, by storing the result and never resuming its caller.
 */
#include "matgo/rules/referee.h"

#include <algorithm>

#include "matgo/rules/pauses.h"
#include "matgo/rules/scoring.h"

namespace Matgo {
namespace {

constexpr int kMostTurns = 100;

// The message field is an int, so a larger sum is shown as the greatest int; the 64-bit balance
// itself is unchanged.
int MoneyField(qint64 money) {
  return static_cast<int>(std::min<qint64>(money, std::numeric_limits<int>::max()));
}

}  // namespace

Referee::Referee(Sink screen, LogSink log) : sinks_{std::move(screen)}, log_(std::move(log)) {}

Referee::Referee(Sink seat0, Sink seat1, const Patience& patience)
    : sinks_{std::move(seat0), std::move(seat1)}, patience_(patience) {}

void Referee::StartGame(const Deal& deal, int first) {
  GameReset();
  game_.LayOut(deal, first);
  running_ = true;
  pacer_.Run(GameStep(deal));
}

void Referee::ClearTable() {
  GameReset();
  TellAll(WRITE_PT_MATGO_GAME_RESET());
}

// The pacer stops first, so that the old game's sequence cannot go on over cleared state.
void Referee::GameReset() {
  pacer_.Stop();
  game_.GameReset();
  turn_ = Turn();
  running_ = false;
  result_.reset();
  awaiting_ = Awaiting::Nothing;
  absent_ = {};
}

Sequence Referee::GameStep(Deal deal) {
  // Cleared before the deal is announced, so that a signal left from earlier does not end the wait
  // below.
  ClearActionDone();
  AnnounceDeal(deal);
  co_await ActionDoneWait();

  co_await CheckPlayerChongtong();
  co_await CheckFloorChongtong();
  co_await CheckFloorSSangPi();

  // A bonus card uses up one of these turns too, although the seat stays the same.
  for (int turn = 0; turn < kMostTurns && !game_.Mover().myPae.isEmpty(); ++turn) {
    co_await PlayTurn();
  }
  co_await FinalScore(Special::Draw);
}

void Referee::AnnounceDeal(const Deal& deal) {
  S_PT_MATGO_GIVECARDS message{.first = game_.firstNum,
                               .mission = JoinedText({deal.mission.missionNum, deal.mission.multi}),
                               .floor = ListText(deal.FloorCards())};
  const bool shared_screen = sinks_.size() == 1;
  for (int table = 0; table < sinks_.size(); ++table) {
    message.cards = ListText(shared_screen ? deal.Hand(0) + deal.Hand(1) : deal.Hand(table));
    sinks_[table](message.ToText());
  }
}

Sequence Referee::PlayTurn() {
  turn_ = Turn();
  co_await SelectMyPae();
  if (IsBonusCard(turn_.cardnum)) {
    co_await PlayBonusCard(turn_.cardnum);
    co_return;  // The same seat plays again.
  }

  co_await PlayHandCard(turn_.cardnum);
  co_await UpsetDecCard();
  co_await EatCards();
  co_await pacer_.Wait(Pauses::kBeforeScore);

  SendScore();
  if (game_.Mover().score >= kWinningScore) {
    co_await SelectGo();
    SendScore();
  }
  game_.PassTurn();
}

Sequence Referee::SelectGo() {
  // Comes back only if the game goes on. After a go at 9 points, a turn that leaves the score at 9
  // asks nothing, while 10 asks again.
  MUser& mover = game_.Mover();
  if (mover.myPae.isEmpty()) co_await FinalScore(Special::None);
  if (mover.score <= mover.oldScore) co_return;

  co_await Ask(Question::SelectGoStop, QString::number(mover.score));
  mover.oldScore = mover.score;
  if (selectMsg_ != kFirstButton) co_await FinalScore(Special::None);
  Announce(Event::고, {}, ++mover.goCount);
}

void Referee::SendScore() {
  for (int seat = 0; seat < kSeats; ++seat) TellAll(UpdateScore(game_, seat).ToText());
}

Sequence Referee::FinalScore(Special ending) {
  const Settlement settlement = Settle(game_, ending);
  running_ = false;
  result_ = settlement.result;
  TellAll(result_->ToText());
  if (result_->special != Special::Draw) MoneySteel(settlement.money);
  // Suspends for good, which is why callers need no return after awaiting this.
  co_await std::suspend_always();
}

void Referee::MoneySteel(qint64 money) {
  // The loser pays no more than he has: of 5000 owed with 3000 left, 3000 change hands.
  const qint64 amount = std::min(money, game_.Opponent().money);
  game_.Mover().money += amount;
  game_.Opponent().money -= amount;

  const int seat = game_.raceNum;
  TellAll(WRITE_PT_MATGO_USER_MONEY(seat, MoneyRole::Receives, MoneyField(game_.Mover().money)));
  TellAll(WRITE_PT_MATGO_USER_MONEY(OtherSeat(seat), MoneyRole::Pays, MoneyField(game_.Opponent().money)));
}

}  // namespace Matgo
