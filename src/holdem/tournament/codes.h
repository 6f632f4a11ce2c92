#pragma once

// Slots from here on are observers'.
inline constexpr int kObserverSlot = 10;

// The types of PT_HM_TOUR_MSG_INFO.
enum TournamentNote { kRoomLineNote = 0, kEliminatedNote = 1 };
