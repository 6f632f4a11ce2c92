#pragma once

#include "platform/component.h"

// Destroys its object, an effect that nobody keeps hold of, some time after it is made.
class Lifetime : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, seconds, 1)

 protected:
  void Start() override {
    After(seconds, [this] { Object().Destroy(); });
  }
};
