/*
 * Places an object by a named preset: a table gives the two anchor corners, and the offset is then
 * set as the anchored position.
 */
#include "shell/widgets/anchor_extensions.h"

#include <map>

void AnchorExtensions::SetAnchor(const SceneObject& source, AnchorPresets allign, int offsetX, int offsetY) {
  using enum AnchorPresets;
  // The lower and the upper corner as fractions of the parent, y up. TopLeft is the point {0, 1}
  // twice, while HorStretchTop spans from {0, 1} to {1, 1}.
  static const std::map<AnchorPresets, std::pair<QPointF, QPointF>> kCorners = {
      {TopLeft, {{0, 1}, {0, 1}}},
      {TopCenter, {{0.5, 1}, {0.5, 1}}},
      {TopRight, {{1, 1}, {1, 1}}},
      {MiddleLeft, {{0, 0.5}, {0, 0.5}}},
      {MiddleCenter, {{0.5, 0.5}, {0.5, 0.5}}},
      {MiddleRight, {{1, 0.5}, {1, 0.5}}},
      {BottomLeft, {{0, 0}, {0, 0}}},
      {BottonCenter, {{0.5, 0}, {0.5, 0}}},
      {BottomRight, {{1, 0}, {1, 0}}},
      {VertStretchLeft, {{0, 0}, {0, 1}}},
      {VertStretchRight, {{1, 0}, {1, 1}}},
      {VertStretchCenter, {{0.5, 0}, {0.5, 1}}},
      {HorStretchTop, {{0, 1}, {1, 1}}},
      {HorStretchMiddle, {{0, 0.5}, {1, 0.5}}},
      {HorStretchBottom, {{0, 0}, {1, 0}}},
      {StretchAll, {{0, 0}, {1, 1}}},
  };
  // BottomStretch has no entry, so it changes only the position.
  if (const auto preset = kCorners.find(allign); preset != kCorners.end()) {
    source.SetAnchors(preset->second.first, preset->second.second);
  }
  source.SetAnchoredPosition(QPoint(offsetX, offsetY));
}
