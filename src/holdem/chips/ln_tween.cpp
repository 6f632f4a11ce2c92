/*
 * Moves a node in a straight line at even speed, from wherever it stands when the glide starts.
 */
#include "holdem/chips/ln_tween.h"

Routine Glide(SpaceObject object, QVector3D to, float seconds) {
  const QVector3D from = object.Position();
  co_await Tween(seconds, [&](float t) { object.SetPosition(Lerp(from, to, t)); });
}

Routine LnTween::Move(QVector3D to, bool autodestroy) {
  End = false;
  co_await Glide(Object(), to);
  // Set before the node is destroyed, since this component belongs to it.
  End = true;
  if (autodestroy) Object().Destroy();
}
