/*
 * Keeps finished hands in a queue of limited length, and finds hands by id and their players by
 * seat or name with a linear search.
 */
#include "server/holdem/hand_log.h"

namespace server {
namespace {

constexpr size_t kHandsKept = 2000;

auto* FindBy(auto& items, auto field, const auto& value) {
  const auto found = std::ranges::find(items, value, field);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const HandRecord::Entry* HandRecord::AtSeat(int seat) const { return FindBy(players, &Entry::seat, seat); }

const HandRecord::Entry* HandRecord::Named(const QString& name) const {
  return FindBy(players, &Entry::name, name);
}

int HandLog::Add(HandRecord record) {
  // Drops the oldest hand, so a pointer to it from Find must not be kept across an Add.
  if (records_.size() == kHandsKept) records_.pop_front();
  record.id = ++last_id_;
  records_.push_back(std::move(record));
  return last_id_;
}

HandRecord* HandLog::Find(int id) { return FindBy(records_, &HandRecord::id, id); }

}  // namespace server
