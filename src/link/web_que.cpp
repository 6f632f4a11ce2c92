/*
 * Passes texts between threads through a fixed ring, with each method holding the lock. Both
 * indexes advance before their slot is used, so equal indexes mean an empty ring.
 */
#include "link/web_que.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

void WebQue::Push(QString msg) {
  const std::lock_guard guard(lock_);
  // After slot 5999 the index returns to 0.
  const std::size_t next = (tail_ + 1) % MAX_QUE;
  if (next == head_) {
    if (!std::exchange(overflowed_, true))
      Log::Warning("The receive queue is full; messages are being dropped");
    return;
  }
  queue_[next] = std::move(msg);
  tail_ = next;
}

std::optional<QString> WebQue::Pop() {
  const std::lock_guard guard(lock_);
  if (head_ == tail_) {
    // Finding the ring empty ends a run of drops, so the next overflow is logged again.
    overflowed_ = false;
    return std::nullopt;
  }
  head_ = (head_ + 1) % MAX_QUE;
  return std::exchange(queue_[head_], {});
}

void WebQue::GameReset() {
  const std::lock_guard guard(lock_);
  std::ranges::fill(queue_, QString());
  head_ = tail_ = 0;
}
