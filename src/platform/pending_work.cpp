#include "platform/pending_work.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const PendingWork*> underWay;

}  // namespace

PendingWork::PendingWork() : patience_(std::chrono::seconds(2)) { underWay.push_back(this); }

PendingWork::~PendingWork() { std::erase(underWay, this); }

bool PendingWork::Any() {
  return std::ranges::any_of(underWay, [](const PendingWork* work) { return !work->patience_.hasExpired(); });
}
