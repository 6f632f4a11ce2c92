#pragma once

#include <QDeadlineTimer>

// Marks a connect or a page call as under way for as long as it lives. The manual clock runs far ahead of
// real time, so the driver holds the next frame back for such work. Main thread only.
class PendingWork {
 public:
  PendingWork();
  ~PendingWork();
  Q_DISABLE_COPY_MOVE(PendingWork)

  // Whether there is work that has had less than two real seconds.
  static bool Any();

 private:
  QDeadlineTimer patience_;
};
