#pragma once

#include <QDateTime>
#include <functional>
#include <map>

namespace server {

class Timer;

// The server's only source of time. It stands still until somebody advances it.
class Clock {
 public:
  // Moves time on and runs the timers that fall due, in order, each at its own moment.
  void Advance(double seconds);

  double Now() const { return now_; }
  QDateTime Date() const;

 private:
  friend class Timer;

  double now_ = 0;
  QDateTime start_ = QDateTime::currentDateTime();
  std::multimap<double, Timer*> due_;
};

// One pending action. Starting it again replaces the action; destroying it cancels the action.
class Timer {
 public:
  explicit Timer(Clock& clock) : clock_(clock) {}
  ~Timer() { Stop(); }
  Q_DISABLE_COPY_MOVE(Timer)

  void Start(double seconds, std::function<void()> action);
  void Stop();
  bool Running() const { return static_cast<bool>(action_); }

 private:
  friend class Clock;

  void Fire();

  Clock& clock_;
  std::function<void()> action_;
  std::multimap<double, Timer*>::iterator entry_;
};

}  // namespace server
