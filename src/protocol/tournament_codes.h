#pragma once

// The numbers that registration and entry exchange with the two back ends.
namespace Tourna {

// The first field of the reply of "TournaRegister.aspx".
enum class Registration {
  kNotOpen = -11,
  kNotAllowed = -4,
  kOver = -3,
  kFull = -2,
  kTooPoor = -1,
  kEnteredOrClosed = 0,
  kAccepted = 1,
};

// `flag` of PT_HM_TOUR_GAMING_CHECK.
enum CheckPurpose : short { kAfterRegistration = 0, kToEnter = 1 };

// `result` of the answer to PT_HM_TOUR_GAMING_CHECK.
enum EntryCheck {
  kAlreadyPlaying = -8,
  kCannotPay = -7,
  kEliminated = -6,
  kClosed = -5,
  kBeforeGame = -4,
  kNotStarted = -3,
  kBreakOrHand = -2,
  kNoGame = -1,
  kMayEnter = 1,
  kMayAlsoEnter = 2,
  kNoted = 3,
};

constexpr bool AllowsEntry(int result) { return result == kMayEnter || result == kMayAlsoEnter; }

// `flag` of PT_HM_TOUR_USER_READY.
enum Call : short {
  kFiveMinutes = 0,
  kOneMinute = 1,
  kStarted = 2,
  kCancelled = 5,
  kTakeYourSeat = 10,
  kNotOnTheList = 11,
};

// Tournaments number the short-deck game differently from everything else.
enum Game { kHoldem = 0, kOmaha = 1, kShortDeck = 2 };

}  // namespace Tourna
