#include "platform/routine.h"

#include <vector>

#include "platform/log.h"

namespace detail {

// One started routine with its chain of nested steps.
class Fiber {
 public:
  Fiber(Routine routine, const char* owner)
      : routine_(std::move(routine)), step_(routine_->frame_), owner_(owner) {}

  static inline Fiber* current = nullptr;

  bool IsOver() const { return stopped_; }

  bool IsDue(bool endOfFrame) const {
    // Sums of frame lengths fall a hair short of the round number that they stand for.
    constexpr double kSlack = 1e-6;
    if (stopped_ || running_ || wake_.endOfFrame != endOfFrame) return false;
    if (endOfFrame) return true;
    if (wake_.condition) return wake_.condition();
    return Clock::Frame() > parkedInFrame_ && Clock::Now() + kSlack >= wake_.time;
  }

  void Park(std::coroutine_handle<> step, Wake wake) {
    step_ = step;
    wake_ = std::move(wake);
    parkedInFrame_ = Clock::Frame();
  }

  void Resume() {
    Fiber* const outer = std::exchange(current, this);
    running_ = true;
    step_.resume();
    running_ = false;
    current = outer;

    // Engaged for the fiber's whole life; Stop moves the frames out, and never while they run.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const bool ended = routine_->frame_.done();
    if (ended) Log::Contain(owner_, [this] { routine_->await_resume(); });
    if (ended || stopped_) Stop();
  }

  void Stop() {
    stopped_ = true;
    if (running_) return;
    // Unwinding may stop this routine again, so the frames leave the member first.
    const std::optional<Routine> frames = std::move(routine_);
    wake_ = {};
  }

 private:
  std::optional<Routine> routine_;
  std::coroutine_handle<> step_;
  const char* owner_;
  Wake wake_;
  qint64 parkedInFrame_ = 0;
  bool running_ = false;
  bool stopped_ = false;
};

void Suspend(std::coroutine_handle<> step, Wake wake) { Fiber::current->Park(step, std::move(wake)); }

}  // namespace detail

namespace {

std::vector<std::shared_ptr<detail::Fiber>> fibers;

}  // namespace

RoutineHandle::RoutineHandle(Routine routine, const char* owner)
    : fiber_(fibers.emplace_back(std::make_shared<detail::Fiber>(std::move(routine), owner))) {}

void RoutineHandle::Begin() const { fiber_.lock()->Resume(); }

void RoutineHandle::ResumeDue(bool endOfFrame) {
  // By index: a routine may start others.
  for (size_t i = 0; i < fibers.size(); ++i) {
    if (fibers[i]->IsDue(endOfFrame)) fibers[i]->Resume();
  }
  std::erase_if(fibers, [](const auto& fiber) { return fiber->IsOver(); });
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = fiber_.lock();
  return fiber && !fiber->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = fiber_.lock()) fiber->Stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<> step) const {
  detail::Suspend(step, {.condition = [awaited = *this] { return !awaited.IsRunning(); }});
}
