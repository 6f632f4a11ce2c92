#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/clock.h"

// Timed routines are coroutines. A component starts one with StartRoutine and owns it; inside it,
//
//   co_await Wait(0.5f);                   co_await NextFrame();      co_await EndOfFrame();
//   co_await WaitUntil([&] { ... });       co_await Tween(0.25f, [&](float t) { ... });
//   co_await OtherRoutine();               // a nested step, stopped with this routine
//   co_await other->StartRoutine(...);     // a routine that another component owns
//
// Take routine arguments by value. g++ 12 mishandles aggregates, braced lists and lambdas with captured
// objects that are made inside a co_await expression: name them in a statement before.

namespace detail {

// What a suspended routine waits for.
struct Wake {
  double time = 0;
  bool endOfFrame = false;
  std::function<bool()> condition;
};

// Parks the routine that is running now, to go on at `step`.
void Suspend(std::coroutine_handle<> step, Wake wake);

template <class T>
struct Outcome {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Outcome<void> {
  void return_void() {}
  void Take() {}
};

class Fiber;

}  // namespace detail

// A routine that ends with a value. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Outcome<T> {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    return frame_.promise().Take();
  }

 private:
  friend class detail::Fiber;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  // Resumes the routines whose wait is over.
  static void ResumeDue(bool endOfFrame);

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<> step) const;
  void await_resume() const {}

 private:
  friend class Component;
  // Two steps, so that the owner already knows of the routine while it runs up to its first wait.
  RoutineHandle(Routine routine, const char* owner);
  void Begin() const;

  std::weak_ptr<detail::Fiber> fiber_;
};

// Waits at least one frame.
class [[nodiscard]] Wait : public std::suspend_always {
 public:
  explicit Wait(double seconds) : seconds_(seconds) {}
  void await_suspend(std::coroutine_handle<> step) const { detail::Suspend(step, {Clock::Now() + seconds_}); }

 private:
  double seconds_;
};

inline Wait NextFrame() { return Wait(0); }

struct [[nodiscard]] EndOfFrame : std::suspend_always {
  void await_suspend(std::coroutine_handle<> step) const { detail::Suspend(step, {.endOfFrame = true}); }
};

template <class Condition>
Routine WaitUntil(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
  while (!condition()) co_await NextFrame();
}

// Calls `apply` once a frame, this one included, with the share of `seconds` that has passed; last with 1.
template <class Apply>
Routine Tween(float seconds, Apply apply) {
  static_assert(std::is_trivially_destructible_v<Apply>, "capture by reference");
  for (float elapsed = DeltaTime(); elapsed < seconds; elapsed += DeltaTime()) {
    apply(elapsed / seconds);
    co_await NextFrame();
  }
  apply(1.0f);
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
