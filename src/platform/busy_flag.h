#pragma once

#include <memory>

// A flag that is set only while somebody holds its guard, so no path can leave it set.
//
//   void Dialog::PressSend() { if (!press) StartRoutine(Send()); }
//   Routine Dialog::Send() { const auto busy = press.Hold(); ... }
class BusyFlag {
 public:
  using Guard = std::shared_ptr<void>;

  [[nodiscard]] Guard Hold() {
    Guard guard = holders_.lock();
    if (!guard) holders_ = guard = std::make_shared<bool>();
    return guard;
  }

  explicit operator bool() const { return !holders_.expired(); }

 private:
  std::weak_ptr<void> holders_;
};
