/*
 * Holds the floor cards in slots and answers questions about them by scanning the slots in
 * ascending order. The month searches read a slot's first card alone, so a stack counts as one
 * slot however many cards it holds.
 */
#include "matgo/rules/floor.h"

#include <algorithm>

namespace Matgo {

bool Floor::IsEmpty() const {
  return std::ranges::all_of(slots_, [](const Floors& slot) { return slot.cards.isEmpty(); });
}

QList<int> Floor::CheckFloorCard(int cardnum) const { return SlotsOfMonth(MonthOf(cardnum), FLOORTOT); }

std::optional<int> Floor::IsFloorSameDiv(int tot) const {
  for (int month = 0; month < kMonths; ++month) {
    if (SlotsOfMonth(month, FLOORTOT).size() >= tot) return month;
  }
  return std::nullopt;
}

void Floor::RemoveFloorCard(int slot, int cardnum) {
  slots_.at(slot).cards.removeIf(
      [cardnum](const MatgoCard& card) { return cardnum == kWholeSlot || card.cardnum == cardnum; });
}

// A month in slots 1, 4 and 6 ends up as one stack in slot 1, with 4 and 6 empty. A month in four
// slots stays spread out, so IsFloorSameDiv(4) can still find it.
bool Floor::ArrangeToFloor() {
  bool gathered = false;
  for (int month = 0; month < kMonths; ++month) {
    const QList<int> found = SlotsOfMonth(month, kDealtSlots);
    if (found.size() != 3) continue;
    for (const int slot : found.mid(1)) {
      slots_[found.first()].cards.append(slots_[slot].cards);
      slots_[slot].cards.clear();
    }
    gathered = true;
  }
  return gathered;
}

std::optional<int> Floor::FirstEmptyFrom(int first) const {
  for (int slot = first; slot < FLOORTOT; ++slot) {
    if (slots_[slot].cards.isEmpty()) return slot;
  }
  return std::nullopt;
}

QList<int> Floor::SlotsOfMonth(int month, int slot_count) const {
  QList<int> found;
  for (int slot = 0; slot < slot_count; ++slot) {
    if (slots_[slot].IsOfMonth(month)) found.append(slot);
  }
  return found;
}

}  // namespace Matgo
