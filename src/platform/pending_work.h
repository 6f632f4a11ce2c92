#pragma once

#include <QDeadlineTimer>
#include <functional>

// Marks a connect or a page call as under way for as long as it lives. The manual clock runs far ahead of
// real time, so the driver holds the next frame back for such work. Main thread only.
class PendingWork {
 public:
  // Work that ends on another thread gives `finished`, which is polled.
  explicit PendingWork(std::function<bool()> finished = {});
  ~PendingWork();
  Q_DISABLE_COPY_MOVE(PendingWork)

  // Whether there is work that has had less than two real seconds.
  static bool Any();

 private:
  bool HoldsBack() const { return !patience_.hasExpired() && !(finished_ && finished_()); }

  std::function<bool()> finished_;
  QDeadlineTimer patience_;
};
