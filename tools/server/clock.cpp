/*
 * Steps time from one due timer to the next; each running Timer owns one entry in the clock's map
 * and takes it out by its iterator.
 */
#include "server/clock.h"

namespace server {

void Clock::Advance(double seconds) {
  const double end = now_ + seconds;
  // The first entry is looked up afresh on each round, because an action may add or remove timers,
  // even one that falls due within this same advance.
  while (!due_.empty() && due_.begin()->first <= end) {
    now_ = due_.begin()->first;
    due_.begin()->second->Fire();
  }
  now_ = end;
}

QDateTime Clock::Date() const { return start_.addMSecs(qRound64(now_ * 1000)); }

void Timer::Start(double seconds, std::function<void()> action) {
  Stop();
  action_ = std::move(action);
  entry_ = clock_.due_.emplace(clock_.now_ + seconds, this);
}

void Timer::Stop() {
  if (!Running()) return;
  clock_.due_.erase(entry_);
  action_ = nullptr;
}

void Timer::Fire() {
  // The action may restart or destroy this timer.
  const std::function<void()> action = action_;
  // Stopping after the action would cancel a restart made by it, or touch a timer that it
  // destroyed.
  Stop();
  action();
}

}  // namespace server
