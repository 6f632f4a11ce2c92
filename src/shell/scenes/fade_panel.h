#pragma once

#include "platform/component.h"

// Fades the screen to black and back. Its first child is the curtain.
class FadePanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Each takes over from the fade before it. The curtain stays drawn after FadeIn.
  Q_INVOKABLE RoutineHandle FadeIn();
  Q_INVOKABLE RoutineHandle FadeOut();

 private:
  SceneObject Curtain() const { return Object().Child(0); }
  Routine Draw();
  Routine Lift();
};
