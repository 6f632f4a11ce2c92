#pragma once

#include <QList>
#include <array>

#include "matgo/messages/messages.h"
#include "matgo/rules/floor.h"
#include "matgo/rules/user.h"

namespace Matgo {

// What one seat knows of a game, worked out from nothing but the referee's messages to it.
class TableView {
 public:
  explicit TableView(int seat) : seat_(seat) {}

  void Read(const Packet& packet);
  // The seat has chosen this card. No message tells of a played dummy.
  void Play(int cardnum) { users_[seat_].RemoveCard(cardnum); }

  int Seat() const { return seat_; }
  const Floor& Floors() const { return floor_; }
  // Only the own seat has a hand.
  const MUser& User(int seat) const { return users_.at(seat); }
  const QList<int>& Hand() const { return users_[seat_].myPae; }

 private:
  void TakeDeal(const S_PT_MATGO_GIVECARDS& deal);
  void TakeEat(const S_PT_MATGO_EAT_PAE& eat);

  int seat_;
  Floor floor_;
  std::array<MUser, kSeats> users_;
};

}  // namespace Matgo
