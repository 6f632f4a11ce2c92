#pragma once

// The codes that the Matgo messages carry.

// moc cannot parse Korean enumerators and needs nothing from here.
#ifndef Q_MOC_RUN
namespace Matgo {

// Stands in a message for a card that the receiver may not see.
inline constexpr int kHiddenCard = -1;
// As the card of an eat message: every card of the floor slot.
inline constexpr int kWholeSlot = -1;

// The four piles of eaten cards.
enum class EatPae { 광 = 0, 열끗 = 1, 띠 = 2, 피 = 3 };

// The type of a SELECT_MSG. The waiting kinds are windows of the table and never travel.
enum class Question {
  None = 0,
  Chongtong = 1,
  SelectPae = 2,
  SelectGukjin = 3,
  SelectGoStop = 4,
  SelectShake = 5,
  ChongtongWaiting = 6,
  SelectPaeWaiting = 7,
  SelectGukinWaiting = 8,
  SelectGoStopWaiting = 9,
  SelectShakeWaiting = 10,
  ShakeDone = 11,
  Rematch = 12,
  SelectOut = 13,
  GAlert = 14,
  GameID = 15,
};

// The buttons of a question. The first is: win by 총통, the first floor card, gukjin as pi, go, shake.
inline constexpr int kFirstButton = 1;
inline constexpr int kSecondButton = 2;

// The type of an EVENT_MSG.
enum class Event {
  None = 0,
  싹쓸 = 1,
  폭탄 = 2,
  따닥 = 3,
  설사 = 4,
  쪽 = 5,
  고 = 6,
  스톱 = 7,
  첫뻑 = 8,
  초단 = 9,
  홍단 = 10,
  청단 = 11,
  고도리 = 12,
  삼광 = 13,
  사광 = 14,
  오광 = 15,
};

// Where a card that hits the floor comes from.
enum class HitFrom { Hand = 0, Deck = 2 };

// Where an eaten card comes from.
enum class EatFrom { Floor = 0, Hand = 1, Opponent = 2 };

// The hint on a hand card.
enum class CardMark { None = 0, Match = 1, SureTake = 2 };

enum class FloorEvent { Ppeok = 4 };
enum class MoneyRole { Pays = 0, Receives = 1 };
enum class GukjinMoveStep { Request = 0, Done = 1 };
enum class FirstSelectStep { Offer = 0, Decided = 1 };

// How a game ended.
enum class Special { None = 0, Chongtong = 1, ThreePpeok = 2, Draw = 3 };

// The type of a GAME_FINISH. Closing the result and accepting a rematch share a number.
enum class Finish { PlayOn = 1, Leave = 2, TimedOut = 3 };

}  // namespace Matgo
#endif
