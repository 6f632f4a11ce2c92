#pragma once

#include <QList>
#include <QString>

#include "matgo/rules/card.h"

namespace Matgo {

inline constexpr int kSeats = 2;

constexpr bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }
constexpr int OtherSeat(int seat) { return seat ^ 1; }

// One seat: its hand, its four piles and what it has declared in this game.
struct MUser {
  qint64 money = 0;
  int score = 0;
  int oldScore = 0;  // The score at the last go.
  int 광Count = 0;   // The number of 광 last announced.
  int buckCount = 0;
  int shakeCount = 0;  // Shakes and bombs.
  int goCount = 0;

  bool 멍따 = false;
  // Each of these doubles the seat's loss.
  bool 멍박 = false;
  bool 피박 = false;
  bool 광박 = false;
  bool 고박 = false;

  // The sets that have been announced.
  bool 청단Done = false;
  bool 홍단Done = false;
  bool 초단Done = false;
  bool 고도리Done = false;

  QList<int> myPae;
  Cards 광버퍼;
  Cards 열끗버퍼;
  Cards 띠버퍼;
  Cards 피버퍼;

  // Forgets everything but the money.
  void GameReset();

  // The hand cards of that card's month, in hand order.
  QList<int> MyPaeOfMonth(int cardnum) const;
  int FindMyPaeDevCard(int cardnum) const;
  void RemoveCard(int cardnum);

  const Cards& Pile(EatPae pae) const;
  bool IsEatCardExist(int cardnum) const;
  bool FindEatCard(int cardnum, EatPae pae) const;
  // Whether the pile holds a card of that card's month.
  bool FindEatDivCard(int cardnum, EatPae pae) const;
  // The number of cards; for 피 their worth.
  int GetCountEatCard(EatPae pae) const;
  // Files a card in the pile of its kind, unless it has been filed already.
  void AddEatCard(int cardnum, bool gukjinIsPi = false);
  void RemoveEatCard(int cardnum, EatPae pae);
  // Gives up a pi, a single one if there is any; kNoCard when the pile is empty.
  int GetPiCard();

  bool Is홍단() const;
  bool Is초단() const;
  bool Is청단() const;
  bool Is고도리() const;

  int Get광Score() const;
  int Get열끗Score() const;
  int Get띠Score() const;
  int Get피Score() const;
  int Points() const;
};

}  // namespace Matgo
