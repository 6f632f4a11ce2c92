/*
 * Runs the clock of a turn and draws it as a ring or a bar. StartTimer resets the clock, Update
 * adds the elapsed time and moves the shape, and RunOut ends the run by setting `done`, which the
 * owner polls. StartTimer leaves `done` alone, so StopTimer has to come between two turns. SetUp
 * must have found the two parts first; without them starting and stopping do nothing.
 */
#include "holdem/seat/ba_timer.h"

#include "holdem/table/table_packs.h"

namespace {

// In degrees; negative, so angles fall as time passes and the comparisons below run downwards.
constexpr float kFullTurn = -360;
constexpr float kHalfTurn = kFullTurn / 2;

}  // namespace

void BaTimer::SetUp() {
  if (timerType == Circle) {
    Object().SetRotation(0);
    bar_ = {Object().Find("Bar1"), Object().Find("Bar2").Child(0)};
  } else {
    bar_ = {Object().Find("BoxBar"), Object().Find("BoxBar/GreenBar")};
    // Kept before anything shrinks the bar, as StepBar scales from this size and StartTimer
    // restores it.
    fullBar_ = bar_[1].Size();
  }
  Show(false);
}

void BaTimer::Show(bool shown) const {
  bar_[0].SetActive(shown);
  if (timerType != Circle) return;
  bar_[1].SetActive(shown);
  timeText.SetActive(shown);
}

void BaTimer::StartTimer(float) {
  if (!bar_[0] || !bar_[1]) return;
  if (timerType == Circle) {
    for (const SceneObject& part : bar_) part.SetRotation(0);
  } else {
    bar_[1].SetSize(fullBar_);
  }
  Show(true);
  action = true;
  half = false;
  angle_ = sinceTick_ = saveTime = 0;
}

void BaTimer::StopTimer() {
  if (!bar_[0] || !bar_[1]) return;
  Show(false);
  if (timerType == Circle && !barImg.isEmpty()) {
    for (const SceneObject& part : bar_) part.SetSprite(barImg[0]);
  }
  angle_ = 0;
  action = done = half = false;
}

void BaTimer::PastTime(float past) {
  if (timerType != Circle) return;
  angle_ += past * kFullTurn / tTime;
  Update();
}

void BaTimer::Update() {
  if (!action) return;
  saveTime += DeltaTime();
  if (timerType == Circle) {
    StepCircle();
  } else {
    StepBar();
  }
  // The time is tested first, so `half` is set only once half the turn is over, and the exchange
  // then lets the callback run a single time per turn.
  if (saveTime >= tTime / 2 && !std::exchange(half, true) && hurryUpCallBack) hurryUpCallBack();
}

// With tTime 15, the first part turns to -180 degrees in 7.5 seconds and disappears; at 10 seconds
// the angle is -240 and the second part stands at -60.
void BaTimer::StepCircle() {
  angle_ += DeltaTime() * kFullTurn / tTime;
  if (angle_ > kHalfTurn) {
    bar_[0].SetRotation(angle_);
  } else {
    bar_[0].SetActive(false);
    // The limit keeps a late update from turning the second part past -180.
    bar_[1].SetRotation(std::max(angle_, kFullTurn) - kHalfTurn);
    if (barImg.size() > 1) bar_[1].SetSprite(barImg[1]);
    sinceTick_ += DeltaTime();
    TickWhenDue();
  }
  if (angle_ <= kFullTurn) RunOut();
  // Counts down in whole seconds: 3.7 of 15 seconds gone shows 12.
  timeText.SetText(QString::number(tTime - std::trunc(saveTime)));
}

void BaTimer::StepBar() {
  const float left = 1 - std::clamp(saveTime / tTime, 0.0f, 1.0f);
  bar_[1].SetSize({fullBar_.width() * left, fullBar_.height()});
  // Counted from the start of the turn, unlike the ring's, so the first tick is already due when
  // the second half begins.
  sinceTick_ += DeltaTime();
  if (saveTime > tTime / 2) TickWhenDue();
  if (left <= 0) RunOut();
}

void BaTimer::TickWhenDue() {
  if (sinceTick_ < 1) return;
  sinceTick_ = 0;
  PlayTableSound("timer");
}

void BaTimer::RunOut() {
  action = false;
  done = true;
}
