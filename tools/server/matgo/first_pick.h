#pragma once

#include <QStringList>

#include "matgo/rules/shuffle.h"
#include "matgo/rules/user.h"

namespace server {

// Who begins: each seat turns one of four face-down cards of different months, and the later month wins.
class FirstPick {
 public:
  explicit FirstPick(Matgo::RandomBelow random);

  // `position` is 1 to 4. False when it is not free or the seat has picked already.
  bool Pick(int seat, int position);
  // Does nothing for a seat that has picked.
  void PickAtRandom(int seat);

  bool IsComplete() const { return positions_[0] != kNone && positions_[1] != kNone; }
  int Winner() const;

  // The texts that bring a table up to date. A card's number is in them only once it has been picked.
  QStringList Messages() const;

 private:
  static constexpr int kCards = 4;
  static constexpr int kNone = 0;

  bool IsTaken(int position) const { return std::ranges::count(positions_, position) > 0; }
  int CardOf(int seat) const { return cards_.at(positions_.at(seat) - 1); }

  Matgo::RandomBelow random_;
  QList<int> cards_;
  std::array<int, Matgo::kSeats> positions_{};
};

}  // namespace server
