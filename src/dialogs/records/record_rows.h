#pragma once

#include "platform/scene_object.h"

// The money text of a reply's field; "-" when it is not a number.
QString AmountText(const QString& field);

// Shows the row's "Gold", "Silver" or "Bronze" for the ranks "1" to "3", where the row has such a mark.
void SetRankingMark(const SceneObject& row, const QString& rank);
