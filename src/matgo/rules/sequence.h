#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Matgo {

// A stretch of the rules that takes time. It begins when it is awaited or handed to a Pacer, and it is
// abandoned, with whatever it awaits, when its owner drops it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class Pacer;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Runs one Sequence on the time that its owner hands in.
class Pacer {
 public:
  class Pause : public std::suspend_always {
   public:
    Pause(Pacer& pacer, double seconds) : pacer_(pacer), seconds_(seconds) {}
    void await_suspend(std::coroutine_handle<> sleeper) noexcept {
      pacer_.sleeper_ = sleeper;
      pacer_.wake_at_ = pacer_.now_ + seconds_;
    }

   private:
    Pacer& pacer_;
    double seconds_;
  };

  // Drops what was running and runs `sequence` up to its first pause.
  void Run(Sequence sequence);
  // Must not be called from within the running sequence.
  void Stop();
  // Lets time pass. It ends at most one pause, however long the step.
  void Step(double seconds);

  double Now() const { return now_; }
  [[nodiscard]] Pause Wait(double seconds) { return Pause(*this, seconds); }

 private:
  Sequence running_;
  std::coroutine_handle<> sleeper_;
  double now_ = 0;
  double wake_at_ = 0;
};

}  // namespace Matgo
