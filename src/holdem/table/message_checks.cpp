/*
 * Turns the raw fields of table messages into values the table can use, and throws ReadError at
 * the first one that does not fit. The card checks build on CheckedCard and the seat checks on
 * CheckedPosition, so each range is kept in one place. Nothing here changes the table, so a caller
 * that runs its checks first can give up on a bad message before anything has been applied.
 */
#include "holdem/table/message_checks.h"

#include "holdem/betting/race_attrib.h"
#include "holdem/chips/ln_player_chip_ctrl.h"
#include "shell/state/game_slot.h"

namespace {

int DealtCard(int card) {
  if (CheckedCard(card) == kNoCard) throw ReadError("a board card is missing");
  return card;
}

}  // namespace

// The range is checked in the server's numbering, before GetRealSlot turns the seat into a display
// position: with a sitCount of 6, seats 0 to 5 pass.
int CheckedPosition(const GameSlot& table, int seat) {
  if (seat < 0 || seat >= table.sitCount) throw ReadError("a seat number is out of range");
  return table.GetRealSlot(seat);
}

int CheckedCard(int card) {
  if (card >= kCardCount) throw ReadError("a card number is out of range");
  return std::max(card, kNoCard);
}

HoleCards CheckedCards(int card1, int card2, int card3, int card4) {
  return {CheckedCard(card1), CheckedCard(card2), CheckedCard(card3), CheckedCard(card4)};
}

qint64 CheckedNumber(const QString& text) {
  bool isNumber = false;
  const qint64 number = text.toLongLong(&isNumber);
  if (!isNumber) throw ReadError("a packed text holds something other than a number");
  return number;
}

// The range is tested before the cast, so 3000000000 throws instead of wrapping to a negative
// number.
int CheckedInt(const QString& text) {
  const qint64 number = CheckedNumber(text);
  if (!std::in_range<int>(number)) throw ReadError("a number in a packed text is out of range");
  return static_cast<int>(number);
}

// Round 1 puts three cards at positions 0 to 2, round 2 one card at 3 and round 3 one card at 4.
// Another round within the limits, such as 0, gives an empty card list and does not throw.
NewBoardCards CheckedStreet(const S_PT_HM_EVENT_CARD_RESULT& street) {
  if (street.round < 0 || street.round > kPileCount) throw ReadError("a round is out of range");
  switch (street.round) {
    case 1:
      return {0, {DealtCard(street.cardnum1), DealtCard(street.cardnum2), DealtCard(street.cardnum3)}};
    case 2:
    case 3:
      return {street.round + 1, {DealtCard(street.cardnum1)}};
    default:
      return {};
  }
}

int CheckedAction(const GameSlot& table, const S_PT_HM_RACEMENU_RESULT_DONE& action) {
  if (action.race_attrib < 0 || action.race_attrib > static_cast<int>(RaceAttrib::_allin)) {
    throw ReadError("an action is out of range");
  }
  return CheckedPosition(table, action.slot);
}
