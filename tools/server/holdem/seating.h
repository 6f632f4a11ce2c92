#pragma once

#include <optional>
#include <vector>

#include "server/holdem/hand.h"
#include "server/session.h"

namespace server {

struct Player {
  static Player Human(Account& account, Money stack);
  // Players of different numbers differ in name, up to more than a table holds.
  static Player Computer(int number, Money stack);

  QString name;
  int avatar = 0;
  int nation = 0;
  Money stack = 0;
  Account* account = nullptr;  // null for a computer player
  Session* session = nullptr;  // null while nobody plays the seat
  bool away = false;
  bool leaving = false;  // gives up the seat when the hand allows
  bool put_out = false;  // by an operator: `leaving` cannot be taken back
  Money top_up = 0;      // asked for the next hand
};

// Who sits at a table and who looks at it.
struct Seating {
  explicit Seating(int seat_count) : seats(seat_count) {}

  int Size() const { return static_cast<int>(seats.size()); }
  std::vector<int> Occupied() const;
  int SeatOf(const Session& session) const;
  int SeatOf(const Account& account) const;
  int FreeSeat() const;
  // The player in a seat that Occupied or SeatOf named. An empty one is a fault of the server's own.
  Player& At(int seat);
  const Player& At(int seat) const;

  bool Watches(const Session* session) const;
  void Broadcast(const QString& text) const;

  std::vector<std::optional<Player>> seats;
  std::vector<Session*> watchers;  // those whose client has loaded the table, seated or not
};

}  // namespace server
