#pragma once

#include "lobby/tournament/tourna_room_board.h"
#include "platform/scene_object.h"

// How a tournament is written onto its list row and its detail card. Each function takes the first child of
// the row or card, and `addHour`, the hours that are added to every time shown.
namespace TournaViews {

void FillRow(const SceneObject& row, const TournaRoomBoard::TournaInfo& info, int addHour);
void FillCard(const SceneObject& card, const TournaRoomBoard::TournaInfo& info, int addHour);
// Replaces the value of one of a card's captioned facts, such as "Button/2/TotalCount".
void SetFact(const SceneObject& card, const QString& path, const QString& value);

// "12/26(토) 오후 01:30". A text that is no date and time comes back as it is.
QString DateText(const QString& time, int addHour);
// "6인".
QString SeatsText(int seats);

}  // namespace TournaViews
