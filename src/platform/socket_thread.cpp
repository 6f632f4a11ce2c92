/*
 * Runs posted tasks on one thread in turn with Qt's socket events. The loop in run empties the
 * queue, sleeps in the dispatcher until Post or an event wakes it, and repeats until the
 * destructor's task sets stopping_.
 */
#include "platform/socket_thread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

std::shared_ptr<SocketThread> SocketThread::Acquire() {
  static std::weak_ptr<SocketThread> current;
  std::shared_ptr<SocketThread> thread = current.lock();
  if (!thread) {
    current = thread = std::make_shared<SocketThread>();
    thread->start();
  }
  return thread;
}

SocketThread::SocketThread() { setObjectName("sockets"); }

SocketThread::~SocketThread() {
  Post([this] { stopping_ = true; });
  wait();
  const std::lock_guard lock(mutex_);  // Tells the sanitizer what the wait has made sure of.
}

void SocketThread::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  if (dispatcher_) dispatcher_->wakeUp();
}

void SocketThread::run() {
  {
    const std::lock_guard lock(mutex_);
    dispatcher_ = eventDispatcher();
  }
  while (RunTasks()) {
    dispatcher_->processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents alone does not carry out deleteLater here; without this line such objects
    // would stay until the thread ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Qt destroys the dispatcher after run returns, so Post must no longer see it.
  const std::lock_guard lock(mutex_);
  dispatcher_ = nullptr;
}

bool SocketThread::RunTasks() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out so that tasks run without the lock and may call Post themselves.
    tasks.swap(tasks_);
  }
  for (const auto& task : tasks) task();
  return !stopping_;
}
