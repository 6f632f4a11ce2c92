#pragma once

#include <atomic>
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
    if (!guard) {
      ++set_;
      holders_ = guard = std::shared_ptr<bool>(new bool(), [](const bool* held) {
        delete held;
        --set_;
      });
    }
    return guard;
  }

  explicit operator bool() const { return !holders_.expired(); }

  // How many flags of the whole client are set, so that a test can see that none outlives what it waited for.
  static int SetAnywhere() { return set_; }

 private:
  static inline std::atomic<int> set_ = 0;
  std::weak_ptr<void> holders_;
};
