/*
 * Makes the players of a poker table and answers who sits where. The lookups share one search,
 * which gives the lowest matching index or kNoSeat, so a caller has to rule out kNoSeat before it
 * passes the result to At. A seat's number is its index in `seats`, while watchers are a separate
 * list, so a broadcast also reaches sessions that have no seat.
 */
#include "server/holdem/seating.h"

#include "server/occupant.h"

namespace server {
namespace {

int FirstSeat(const Seating& seating, auto fits) {
  const auto found = std::ranges::find_if(seating.seats, fits);
  return found == seating.seats.end() ? kNoSeat : static_cast<int>(found - seating.seats.begin());
}

}  // namespace

Player Player::Human(Account& account, Money stack) {
  return {.name = account.nick,
          .avatar = account.avatar,
          .nation = account.nation,
          .stack = stack,
          .account = &account};
}

Player Player::Computer(int number, Money stack) {
  static const QStringList kNames = {"하늘", "바다", "노을", "가람", "새벽", "나래",
                                     "단비", "마루", "이슬", "한별", "보람"};
  // Number 12 gives index 1, so the second name and avatar 2. Names repeat after eleven numbers,
  // and a negative number would give an index outside the list.
  const int index = number % kNames.size();
  return {.name = kComputerPrefix + kNames[index], .avatar = index + 1, .stack = stack};
}

Player& Seating::At(int seat) { return Occupant(seats, seat); }

const Player& Seating::At(int seat) const { return Occupant(seats, seat); }

std::vector<int> Seating::Occupied() const {
  std::vector<int> occupied;
  for (int seat = 0; seat < Size(); ++seat) {
    if (seats[seat]) occupied.push_back(seat);
  }
  return occupied;
}

int Seating::SeatOf(const Session& session) const {
  return FirstSeat(*this, [&](const auto& player) { return player && player->session == &session; });
}

int Seating::SeatOf(const Account& account) const {
  // Unlike the search by session, this still finds a player whose session has become null.
  return FirstSeat(*this, [&](const auto& player) { return player && player->account == &account; });
}

int Seating::FreeSeat() const {
  return FirstSeat(*this, [](const auto& player) { return !player; });
}

bool Seating::Watches(const Session* session) const { return std::ranges::count(watchers, session) > 0; }

void Seating::Broadcast(const QString& text) const {
  for (Session* watcher : watchers) watcher->Send(text);
}

}  // namespace server
