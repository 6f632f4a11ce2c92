#include "matgo/rules/sequence.h"

namespace Matgo {
namespace {

// Keeps rounding from adding a frame to a pause that is a whole number of frames long.
constexpr double kTolerance = 1e-6;

}  // namespace

void Pacer::Run(Sequence sequence) {
  Stop();
  running_ = std::move(sequence);
  running_.handle_.resume();
}

void Pacer::Stop() {
  sleeper_ = nullptr;
  running_ = Sequence();
}

void Pacer::Step(double seconds) {
  now_ += seconds;
  if (sleeper_ && now_ + kTolerance >= wake_at_) std::exchange(sleeper_, nullptr).resume();
}

}  // namespace Matgo
