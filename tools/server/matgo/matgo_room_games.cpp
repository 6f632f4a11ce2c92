/*
 * Carries a sitting from one phase to the next: waiting, first pick, play, result, rematch
 * question, then another deal or waiting again. The steps share the single timer_, and a player's
 * pick or answer can bring the next one on before its time is up. first_ links the phases: the
 * pick or the last decided game sets it, and Deal hands it to the referee. The chips stay with the
 * referee, so a gain is found by comparing them before and after a game.
 */
#include <stdexcept>

#include "server/matgo/game_logs.h"
#include "server/matgo/matgo_room.h"

namespace server {
namespace {

constexpr double kTick = 0.05;
constexpr double kLoadingLimit = 30;
constexpr double kBeforePick = 1;
constexpr double kPickLimit = 8;
constexpr double kComputerPick = 0.7;
constexpr double kPicksShown = 0.8;
constexpr double kFirstMarkShown = 3.2;
constexpr double kResultLimit = 10;
constexpr double kRematchLimit = 8;

}  // namespace

// Takes stock whenever somebody has come or gone between games.
void MatgoRoom::Wait() {
  if (phase_ != Phase::kWaiting) referee_.ClearTable();
  phase_ = Phase::kWaiting;
  pick_.reset();
  timer_.Stop();
  TellAll(Matgo::WriteCpuGameOffer(HasSpace()));

  for (const int seat : TakenSeats()) {
    // The loading limit runs for one absent player at a time; the return below keeps the pick from
    // starting until every taken seat is at the table.
    if (At(seat).at_table) continue;
    timer_.Start(kLoadingLimit, [this, seat] { Remove(*At(seat).session); });
    return;
  }
  if (IsFull()) timer_.Start(kBeforePick, [this] { StartPick(); });
}

void MatgoRoom::StartPick() {
  phase_ = Phase::kPicking;
  ShowPicks(pick_.emplace(random_));
  timer_.Start(kPickLimit, [this] { CompletePick(); });
}

void MatgoRoom::TakePick(int seat, int position) {
  if (!pick_ || !pick_->Pick(seat, position)) return;
  if (pick_->IsComplete()) return CompletePick();

  ShowPicks(*pick_);
  // The computer's pick comes 0.7 seconds later by way of CompletePick, which draws for it.
  if (At(Matgo::OtherSeat(seat)).computer) timer_.Start(kComputerPick, [this] { CompletePick(); });
}

void MatgoRoom::ShowPicks(const FirstPick& pick) {
  for (const QString& text : pick.Messages()) TellAll(text);
}

void MatgoRoom::CompletePick() {
  // Both the last pick and a timer lead here. The first call empties pick_, so a later one cannot
  // choose again.
  if (!pick_) return;
  FirstPick& pick = *pick_;
  for (const int seat : TakenSeats()) pick.PickAtRandom(seat);
  ShowPicks(pick);
  first_ = pick.Winner();
  pick_.reset();
  timer_.Start(kPicksShown, [this] {
    TellAll(Matgo::WRITE_PT_MATGO_FIRST_SELECT(Matgo::FirstSelectStep::Decided, QString::number(first_)));
    timer_.Start(kFirstMarkShown, [this] { Deal(); });
  });
}

void MatgoRoom::Deal() {
  phase_ = Phase::kPlaying;
  for (const int seat : TakenSeats()) {
    Player& player = At(seat);
    // Noted before the game starts, because Book measures the gain from here.
    player.chips_at_deal = Chips(seat);
    if (player.computer) continue;
    player.log_id = server_.Get<GameLogs>().Reserve();
    Tell(seat, Matgo::WRITE_PT_MATGO_SELECT_MSG(seat, Matgo::Question::GameID, player.log_id));
  }
  referee_.StartGame(Matgo::ShuffleCards(random_), first_);
  timer_.Start(kTick, [this] { Tick(); });
}

void MatgoRoom::Tick() {
  for (const int seat : TakenSeats()) {
    std::optional<MatgoComputer>& computer = At(seat).computer;
    if (!computer) continue;
    if (const std::optional<QString> move = computer->Step(kTick)) referee_.ReceiveFrom(seat, Packet(*move));
    // No client stands behind this seat to report the end of an animation, so the room answers for
    // it at once.
    if (referee_.Awaited() == Matgo::Referee::Awaiting::Animation) {
      referee_.ReceiveFrom(seat, Packet(Matgo::WRITE_PT_MATGO_ACTION_DONE(seat)));
    }
  }
  referee_.Step(kTick);
  if (!referee_.IsRunning()) return EndGame();
  timer_.Start(kTick, [this] { Tick(); });
}

// The referee stops on its own only with a result.
void MatgoRoom::EndGame() {
  const std::optional<Matgo::S_PT_MATGO_FINAL_SCORE>& result = referee_.Result();
  if (!result) throw std::logic_error("the game ended without a result");
  if (result->special != Matgo::Special::Draw) first_ = result->slot;
  for (const int seat : TakenSeats()) Book(seat, *result);
  AwaitPeople(Phase::kResult, kResultLimit);
}

// Enters the game in the account's record.
void MatgoRoom::Book(int seat, const Matgo::S_PT_MATGO_FINAL_SCORE& result) {
  const Player& player = At(seat);
  if (!player.account) return;
  server_.Get<GameLogs>().Release(player.log_id);

  // Example: 500 chips at the deal and 300 now give a gain of -200, which adds 200 to both wagered
  // and lost.
  const Money gain = Chips(seat) - player.chips_at_deal;
  player.account->wagered += std::abs(gain);
  if (gain < 0) player.account->lost -= gain;

  if (result.special == Matgo::Special::Draw) return;
  ++(result.slot == seat ? player.account->wins : player.account->losses);
}

void MatgoRoom::AwaitPeople(Phase phase, double limit) {
  phase_ = phase;
  // Without a session nobody can answer, so such a seat is not awaited; if none is, the last call
  // below goes on at once.
  for (const int seat : TakenSeats()) At(seat).awaited = At(seat).session != nullptr;
  timer_.Start(limit, [this] { GoOn(); });
  GoOnWhenAnswered();
}

void MatgoRoom::TakeFinish(int seat, Matgo::Finish finish) {
  // A refusal that crossed the reset caused by the other's departure still counts.
  if (finish != Matgo::Finish::PlayOn && phase_ != Phase::kPlaying) return Remove(*At(seat).session);
  if (phase_ != Phase::kResult && phase_ != Phase::kRematch) return;
  At(seat).awaited = false;
  GoOnWhenAnswered();
}

void MatgoRoom::GoOnWhenAnswered() {
  if (std::ranges::none_of(TakenSeats(), [this](int seat) { return At(seat).awaited; })) GoOn();
}

// After the result comes the rematch question, and after that the next deal, as long as both stay.
void MatgoRoom::GoOn() {
  const bool asked = phase_ == Phase::kRematch;
  for (int seat = 0; seat < Matgo::kSeats; ++seat) {
    const std::optional<Player>& player = seats_[seat];
    // Silence costs the seat only at the rematch question: a result left open for 10 seconds still
    // leads to that question, but no answer within the next 8 vacates the seat.
    if (player && (player->leaving || Chips(seat) == 0 || (asked && player->awaited))) Vacate(seat);
  }
  if (!IsFull()) return Wait();
  // EndGame has already settled first_, so a rematch needs no new pick.
  if (asked) return Deal();

  referee_.ClearTable();
  for (const int seat : TakenSeats()) {
    Tell(seat, Matgo::WRITE_PT_MATGO_SELECT_MSG(seat, Matgo::Question::Rematch, QString()));
  }
  AwaitPeople(Phase::kRematch, kRematchLimit);
}

}  // namespace server
