#include "extras/wheel/wheel_ctrl.h"

#include "platform/input.h"
#include "platform/random.h"

namespace BlackWhite {
namespace {

constexpr int kDigits = 10;
constexpr int kLandingPlace = 5;

// The share of the spin-up, and of the slow-down, that passes in a second.
constexpr float kPhaseRate = 0.3f;
constexpr float kCrawlSpeed = 0.2f;
constexpr float kFirstEaseRate = 1.2f;
constexpr float kLastEaseRate = 0.6f;

// In degrees. The landing place is under the pointer from 900 to 936, the place before it from 864.
constexpr float kStraightRest = 918;
constexpr float kRockingTurn = 928;
constexpr float kRockingRest = 916;
constexpr float kRockingSpread = 4;
constexpr float kFallingTurn = 899;
constexpr float kFallingRest = 890;

struct KeySpin {
  Qt::Key key;
  WheelCtrl::Landing landing;
  int number;
};

constexpr KeySpin kKeySpins[] = {
    {Qt::Key_P, WheelCtrl::kStraight, 4},
    {Qt::Key_O, WheelCtrl::kRocking, 7},
    {Qt::Key_I, WheelCtrl::kFallingBack, 0},
};

}  // namespace

void WheelCtrl::Start() {
  digits = At("Wheel/Digit").Children();
  Log::Info(QString("tot:%1").arg(digits.size()));
}

void WheelCtrl::Update() {
  for (const auto& [key, landing, number] : kKeySpins) {
    if (Input::KeyDown(key)) StartRoutine(StepRun(landing, number));
  }
}

void WheelCtrl::SetNumber(int what, int number) {
  const int first = what == kFallingBack ? kLandingPlace - 1 : kLandingPlace;
  for (int i = 0; i < kDigits; ++i) {
    digits.value((first + i) % kDigits).SetText(QString::number((number % kDigits + i) % kDigits));
  }
}

Routine WheelCtrl::StepRun(int what, int number) {
  const float speed = co_await SpinUp();
  SetNumber(what, number);
  const float angle = co_await SlowDown(speed);
  co_await Land(what, angle);
}

Task<float> WheelCtrl::SpinUp() {
  auto angle = static_cast<float>(Wheel().Rotation());
  float speed = 0;
  for (float t = DeltaTime() * kPhaseRate; t < 1; t += DeltaTime() * kPhaseRate) {
    angle += speed;
    Wheel().SetRotation(angle);
    speed += DeltaTime();
    co_await NextFrame();
  }
  co_return speed;
}

Task<float> WheelCtrl::SlowDown(float speed) {
  float angle = 0;
  for (float t = DeltaTime() * kPhaseRate; t < 1; t += DeltaTime() * kPhaseRate) {
    angle += speed;
    Wheel().SetRotation(angle);
    speed -= DeltaTime();
    if (speed <= kCrawlSpeed) break;
    co_await NextFrame();
  }
  co_return angle;
}

Routine WheelCtrl::Land(int what, float angle) {
  if (what == kStraight) {
    co_await EasedMove(angle, kStraightRest);
  } else if (what == kRocking) {
    const float turn = kRockingTurn - Random::Range(0.0f, kRockingSpread);
    co_await EasedMove(angle, turn);
    co_await PlainMove(turn, kRockingRest + Random::Range(0.0f, kRockingSpread));
  } else if (what == kFallingBack) {
    co_await EasedMove(angle, kFallingTurn);
    co_await PlainMove(kFallingTurn, kFallingRest);
  }
}

Routine WheelCtrl::EasedMove(float from, float to) {
  float rate = kFirstEaseRate;
  for (float t = DeltaTime() * rate; t < 1; t += DeltaTime() * rate) {
    Wheel().SetRotation(Lerp(from, to, t));
    rate = std::max(rate - DeltaTime(), kLastEaseRate);
    co_await NextFrame();
  }
}

Routine WheelCtrl::PlainMove(float from, float to) {
  for (float t = DeltaTime(); t < 1; t += DeltaTime()) {
    Wheel().SetRotation(Lerp(from, to, t));
    co_await NextFrame();
  }
}

}  // namespace BlackWhite
