/*
 * Runs one table from the first deal to the last place. `Begin` fills the seats and starts the
 * blind clock; from then on `BetweenHands` gives places to those who are out, and either ends the
 * game through `OnOver` or raises the blinds and deals again. `started_at_` is set exactly while a
 * game runs. Taking fees and seating clients is left to the subclasses.
 */
#include "server/tournament/freezeout.h"

namespace server {
namespace {

constexpr short kBlindsUpBanner = 3;
constexpr short kLevelLine = 0;

}  // namespace

Money Freezeout::Rules::PrizeOf(int place) const {
  // Places count from 1. With a pool of 120,000 and shares of 65 and 35, the second place gets
  // 120,000 * 35 / 100 = 42,000 and the third nothing. Dividing first would turn 35 / 100 into 0.
  return place <= std::ssize(prize_percents) ? prize_pool * prize_percents[place - 1] / 100 : 0;
}

// The base is constructed before `rules_`, so it reads `rules` before they are moved away.
Freezeout::Freezeout(Server& server, Rules rules)
    : Table(server, rules.seats, PokerGame::kHoldem, rules.title), rules_(std::move(rules)) {}

int Freezeout::Enrol(Account& account) {
  // The caller must have made sure that a seat is free.
  const int seat = seating_.FreeSeat();
  seating_.seats[seat] = Player::Human(account, rules_.chips);
  ShowSeatsAgain();
  return seat;
}

void Freezeout::Begin(double seconds) {
  for (int seat = 0; seat < seating_.Size(); ++seat) {
    if (!seating_.seats[seat]) seating_.seats[seat] = Player::Computer(seat, rules_.chips);
    opening_stacks_[seat] = rules_.chips;
  }
  // The blind clock starts when the wait is over, but `Running` is true from here on.
  started_at_ = server_.clock.Now() + seconds;
  ShowSeatsAgain();
  WaitForHand(seconds);
}

void Freezeout::Welcome(Session& session) {
  Show(session);
  SendLevel(session);
  dealer_.CatchUp(session);
}

// Of two who lose their last chip in one hand, the one who began it with more stands higher.
std::vector<int> Freezeout::Standings() const {
  std::vector<int> seats = seating_.Occupied();
  // Two busted players who began the hand with 800 and 300 compare as (0, 800) and (0, 300), so
  // the first ranks higher. Before the start there are no opening stacks to look up.
  std::ranges::stable_sort(seats, std::greater(), [this](int seat) {
    return std::pair(seating_.At(seat).stack, Running() ? opening_stacks_.at(seat) : 0);
  });
  return seats;
}

void Freezeout::BetweenHands() {
  const std::vector<int> standings = Standings();
  // The worst goes first, because `Eliminate` takes the place from the number of players left: if
  // two of five bust, they become fifth and then fourth.
  for (const int seat : standings | std::views::reverse) {
    if (seating_.At(seat).stack == 0 || seating_.At(seat).leaving) Eliminate(seat);
  }

  if (Decided()) {
    while (PlayersLeft() > 0) Eliminate(Standings().back());
    // Reset only now, as `Standings` needs a running game to break ties, and before `OnOver`,
    // which may prepare the next game.
    started_at_.reset();
    level_ = 0;
    return OnOver(std::exchange(ranking_, {}));
  }

  for (const int seat : seating_.Occupied()) opening_stacks_[seat] = seating_.At(seat).stack;
  RaiseBlinds();
  StartHand(CurrentStakes());
}

// Computer players do not play on among themselves.
bool Freezeout::Decided() const {
  const auto is_human = [this](int seat) { return seating_.At(seat).account != nullptr; };
  return PlayersLeft() < 2 || std::ranges::none_of(seating_.Occupied(), is_human);
}

void Freezeout::Eliminate(int seat) {
  // A copy, because `Vacate` empties the seat while the name, session and account are still
  // needed.
  const Player player = seating_.At(seat);
  const Placing placing{PlayersLeft(), player.name, rules_.PrizeOf(PlayersLeft())};
  ranking_.insert(ranking_.begin(), placing);
  if (player.session) {
    Detach(*player.session);
    Congratulate(*player.session, placing);
  }
  Vacate(seat);
  if (!player.account) return;
  player.account->money += placing.prize;
  server_.AnnounceMoney(*player.account);
}

void Freezeout::RaiseBlinds() {
  if (!started_at_) return;  // the level holds before the start and after the end
  const int minutes = static_cast<int>((server_.clock.Now() - *started_at_) / 60);
  // After 150 seconds, minutes is 2 and so is the level, which clients see as 3. A long hand can
  // skip a level; the last one stays.
  const int level = std::min(minutes / kMinutesPerLevel, BlindLevel::kCount - 1);
  if (std::exchange(level_, level) == level) return;
  for (Session* watcher : seating_.watchers) SendLevel(*watcher);
  seating_.Broadcast(WRITE_PT_HM_TOUR_ERROR(kBlindsUpBanner));
}

void Freezeout::SendLevel(Session& session) const {
  session.Send(WRITE_PT_HM_TOUR_UPDATE_BLIND(CurrentStakes().small_blind));
  session.Send(WRITE_PT_HM_TOUR_MSG_INFO(kLevelLine, LevelText(level_ + 1, CurrentStakes()), 0));
}

void Freezeout::ShowSeatsAgain() const {
  for (Session* watcher : seating_.watchers) SendSeats(*watcher);
}

Stakes Freezeout::CurrentStakes() const {
  const BlindLevel blinds = BlindLevel::At(level_);
  return {blinds.smallBlind, blinds.ante};
}

}  // namespace server
