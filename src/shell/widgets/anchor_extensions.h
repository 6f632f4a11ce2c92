/*
 * Names the ways to anchor an object and declares the call that applies one.
 */
#pragma once

#include "platform/scene_object.h"

enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottonCenter,
  BottomRight,
  // Leaves the anchors as they are.
  BottomStretch,
  VertStretchLeft,
  VertStretchRight,
  VertStretchCenter,
  HorStretchTop,
  HorStretchMiddle,
  HorStretchBottom,
  StretchAll,
};

namespace AnchorExtensions {

// Both offsets are written on each call, so leaving them out sets the position to 0, 0 instead of
// keeping the old one.
void SetAnchor(const SceneObject& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);

}  // namespace AnchorExtensions
