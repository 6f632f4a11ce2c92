#pragma once

#include <QThreadPool>
#include <functional>

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

// Runs `task` on one of `pool`'s threads. The pool hands its tasks over under Qt's own locks, which the
// thread sanitizer cannot see; without being told, it takes what the task reads of what the caller wrote for
// a race.
inline void StartOnPool(QThreadPool& pool, std::function<void()> task) {
#ifdef __SANITIZE_THREAD__
  static char handOver;
  std::function<void()> told = [task = std::move(task)] {
    __tsan_acquire(&handOver);
    task();
  };
  __tsan_release(&handOver);
  pool.start(std::move(told));
#else
  pool.start(std::move(task));
#endif
}
