#pragma once

#include "platform/component.h"
#include "platform/space/space_object.h"

// How long chips take from a seat to the pot, and from the pot to a seat.
inline constexpr float kChipFlightSeconds = 0.5f;

Routine Glide(SpaceObject object, QVector3D to, float seconds = kChipFlightSeconds);

// Moves its own node.
class LnTween : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // False while a move runs.
  FIELD(bool, End)

  Routine Move(QVector3D to, bool autodestroy);
};
