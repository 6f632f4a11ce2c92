#pragma once

#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The one thread on which all WebSockets live. It runs for as long as somebody holds it.
class SocketThread : private QThread {
 public:
  // Main thread only.
  static std::shared_ptr<SocketThread> Acquire();

  SocketThread();
  // Runs the tasks that are still waiting, then joins.
  ~SocketThread() override;

  // Tasks run in order. They are handed over under a standard mutex rather than as Qt events, so
  // that the thread sanitizer can follow them.
  void Post(std::function<void()> task);

 private:
  void run() override;
  bool RunTasks();

  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  QAbstractEventDispatcher* dispatcher_ = nullptr;
  bool stopping_ = false;  // Touched only on the thread itself.
};
