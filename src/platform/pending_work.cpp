/*
 * Each object stands in one shared list from construction to destruction, and Any() asks that list
 * whether one still holds back.
 */
#include "platform/pending_work.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const PendingWork*> underWay;

}  // namespace

PendingWork::PendingWork(std::function<bool()> finished)
    : finished_(std::move(finished)), patience_(std::chrono::seconds(2)) {
  underWay.push_back(this);
}

PendingWork::~PendingWork() { std::erase(underWay, this); }

bool PendingWork::Any() { return std::ranges::any_of(underWay, &PendingWork::HoldsBack); }
