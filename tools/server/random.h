#pragma once

#include <QRandomGenerator>
#include <algorithm>
#include <optional>

namespace server {

// Draws from the system's generator, or, for a test that gives a seed, from a repeatable one.
class Random {
 public:
  explicit Random(std::optional<quint32> seed = std::nullopt)
      : generator_(seed ? QRandomGenerator(*seed) : *QRandomGenerator::system()) {}

  int Below(int count) { return generator_.bounded(count); }
  double Between(double low, double high) { return low + generator_.bounded(high - low); }
  bool Chance(double share) { return generator_.generateDouble() < share; }
  void Shuffle(auto& items) { std::shuffle(items.begin(), items.end(), generator_); }

 private:
  QRandomGenerator generator_;
};

}  // namespace server
