#pragma once

#include <array>

#include "platform/component.h"

// A turn timer: a ring that empties in two halves ("Bar1", and the first child of "Bar2") or a bar that
// shrinks
// ("BoxBar/GreenBar"). Its owner starts and stops it and polls `done`.
class BaTimer : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum TimerType { Circle, Bar };
  Q_ENUM(TimerType)
  using HurryUpCallBack = std::function<void()>;

  // The ring's picture, and that of its second half once it runs.
  FIELD(QStringList, barImg)
  OBJECT_FIELD(timeText)
  FIELD(TimerType, timerType, Circle)
  // The length of a turn and the part of it that has passed, in seconds.
  FIELD(float, tTime, 15)
  FIELD(float, saveTime)
  FIELD(bool, action)
  // Only StopTimer clears it.
  FIELD(bool, done)
  FIELD(bool, half)
  HurryUpCallBack hurryUpCallBack;

  // Every turn runs its full length, whatever time is said to have passed.
  Q_INVOKABLE void StartTimer(float past_time = 0);
  Q_INVOKABLE void StopTimer();
  bool IsDone() const { return done; }
  void PastTime(float past);
  void SetTotalTime(float time) { tTime = time; }
  // Seconds since the last tick.
  float GetTime() const { return sinceTick_; }

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void Show(bool shown) const;
  void StepCircle();
  void StepBar();
  void TickWhenDue();
  void RunOut();

  std::array<SceneObject, 2> bar_;
  QSizeF fullBar_;
  float angle_ = 0;
  float sinceTick_ = 0;
};
