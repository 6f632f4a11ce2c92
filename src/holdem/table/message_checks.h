#pragma once

#include "holdem/cards/card_number.h"
#include "protocol/messages.h"

class GameSlot;

// A table message is checked whole before it changes anything. Each of these throws ReadError for what does
// not fit.

// The display position of a server seat.
int CheckedPosition(const GameSlot& table, int seat);
// A card, or kNoCard for any negative number.
int CheckedCard(int card);
HoleCards CheckedCards(int card1, int card2, int card3, int card4);
qint64 CheckedNumber(const QString& text);
int CheckedInt(const QString& text);

// The board positions that a street adds, and their cards.
struct NewBoardCards {
  int firstPosition = 0;
  QList<int> cards;
};
NewBoardCards CheckedStreet(const S_PT_HM_EVENT_CARD_RESULT& street);
// The display position of the seat that acts.
int CheckedAction(const GameSlot& table, const S_PT_HM_RACEMENU_RESULT_DONE& action);
