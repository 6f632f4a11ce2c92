#pragma once

#include <QList>
#include <array>
#include <optional>

#include "matgo/rules/card.h"

namespace Matgo {

inline constexpr int FLOORTOT = 12;
// The deal fills the first eight slots; the rest are the side slots, where turned bonus cards go.
inline constexpr int kDealtSlots = 8;

constexpr bool IsFloorSlot(int slot) { return slot >= 0 && slot < FLOORTOT; }

// One slot of the floor. Its month is that of its first card.
struct Floors {
  Cards cards;
  bool buck = false;  // The slot is a ppeok pile.

  bool IsOfMonth(int month) const { return !cards.isEmpty() && cards.first().GetDiv() == month; }
};

// The twelve slots between the seats.
class Floor {
 public:
  Floors& operator[](int slot) { return slots_.at(slot); }
  const Floors& operator[](int slot) const { return slots_.at(slot); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

  bool IsEmpty() const;
  // The slots of that card's month, ascending.
  QList<int> CheckFloorCard(int cardnum) const;
  // The first empty slot.
  std::optional<int> CheckFloorEmptySlot() const { return FirstEmptyFrom(0); }
  // The first empty side slot.
  std::optional<int> CheckFloorEmptySlotSub() const { return FirstEmptyFrom(kDealtSlots); }
  // The first month that lies in at least `tot` slots.
  std::optional<int> IsFloorSameDiv(int tot) const;

  // Takes one card out of a slot, or with kWholeSlot all of them.
  void RemoveFloorCard(int slot, int cardnum);
  // Gathers each month that lies in exactly three of the dealt slots; true when there was one.
  bool ArrangeToFloor();

 private:
  std::optional<int> FirstEmptyFrom(int first) const;
  QList<int> SlotsOfMonth(int month, int slot_count) const;

  std::array<Floors, FLOORTOT> slots_;
};

// The slots that the current turn will eat, in the order they were met.
struct EatFloor {
  QList<int> eatFloor;

  void AddFloor(int slot) {
    if (!eatFloor.contains(slot)) eatFloor.append(slot);
  }
  void Clear() { eatFloor.clear(); }
};

}  // namespace Matgo
