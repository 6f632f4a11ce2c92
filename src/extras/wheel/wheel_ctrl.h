#pragma once

#include "platform/component.h"

namespace BlackWhite {

// A wheel of ten digits, its object's first child, that the keys P, O and I spin. It is a prototype of the
// motion alone: nothing is staked on it, and it reports no result.
class WheelCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // How a spin lands: at once, rocking back within the digit, or falling back from the edge of the next one.
  enum Landing { kStraight, kRocking, kFallingBack };

  // Spins to `number` with the Landing `what`.
  Routine StepRun(int what, int number);
  // Relabels the digits so that `number` stands where that landing ends.
  Q_INVOKABLE void SetNumber(int what, int number);

 protected:
  void Start() override;
  void Update() override;

 private:
  SceneObject Wheel() const { return Object().Child(0); }
  // Ends with the speed reached, in degrees a frame.
  Task<float> SpinUp();
  // Starts from 0 and ends with the angle reached.
  Task<float> SlowDown(float speed);
  Routine Land(int what, float angle);
  // The moves rest just short of `to`.
  Routine EasedMove(float from, float to);
  Routine PlainMove(float from, float to);

  QList<SceneObject> digits;
};

// The wheel's pointer.
class WheelPin : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(dotRoot)
};

}  // namespace BlackWhite
