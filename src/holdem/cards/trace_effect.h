#pragma once

#include "platform/component.h"

// Celebrates the user's pocket pair.
class TraceEffect : public Component, public SingleInstance<TraceEffect> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The clips of aces, kings, queens, jacks, tens and any lower pair.
  FIELD(QStringList, wavEffect)

  // Shows the child of `effectRoot` that is named after the pair, for a while.
  void SetEffect(int card1, int card2, const SceneObject& effectRoot);

 protected:
  void SetUp() override { RegisterInstance(); }
};
