#pragma once

#include "platform/space/physics.h"

// Takes its chip out of the physics some time after it was dropped.
class ChipBodyFreeze : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, tm, 2)

  void StepFreeze() {
    After(tm, [this] {
      if (auto* body = Object().GetComponent<RigidBody>()) body->Freeze();
    });
  }
};
