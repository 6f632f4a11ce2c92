#pragma once

#include <QVector3D>

#include "platform/component.h"
#include "shell/state/enums.h"

// The user's state at a table on one channel, and the mapping between the server's seat numbers and the
// positions on screen, by which the user's own seat is always drawn in the same place.
class GameSlot : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kNotSeated = -1;

  FIELD(int, sitCount, 9)
  // The user's server seat.
  FIELD(int, slot, kNotSeated)
  // The place that the user holds before being seated.
  FIELD(int, preSlot, kNotSeated)
  FIELD(bool, ready)
  FIELD(bool, tournaMent)
  FIELD(bool, tournaMgr)
  FIELD(int, tournaSeq)
  FIELD(int, sitAndGo)
  FIELD(int, cardRound)
  // Turns in a row that ran out of time.
  FIELD(int, timerOutFold)
  // Hole cards for each player.
  FIELD(int, cardTot)
  // The screen position of the user's own seat.
  FIELD(int, mainSlot, 4)
  FIELD(Shared::HoldemType, holdemType)
  FIELD(double, money)
  FIELD(double, saveMoney)
  FIELD(double, casinoMoney)
  FIELD(int, reBuyInCounter)
  FIELD(bool, reBuyInEnable, true)
  FIELD(int, sBlind, 100)
  // The ante.
  FIELD(int, enti)
  FIELD(int, minValue)
  FIELD(int, maxValue)
  FIELD(int, enterMoney)
  // 0 fast, 1 normal, 2 slow, as the room list gives it.
  FIELD(int, gameSpeed)
  FIELD(int, roomNum)
  FIELD(int, directRoomNum, -1)
  FIELD(bool, passwordRoom)

  // Objects of the table scene, which sets them when it is built.
  OBJECT_FIELD(_3dRoot)
  OBJECT_FIELD(decPos)
  OBJECT_FIELD(playerChipRoot)
  OBJECT_FIELD(dealerChipRoot)
  OBJECT_FIELD(chipPack)
  OBJECT_FIELD(canvas)

  Q_INVOKABLE void GameReset();
  Q_INVOKABLE void Init();
  bool IsMainSlot(int index) const { return ready && index == mainSlot; }
  // Whether the user holds a seat of the table, rather than an onlooker's place.
  bool IsSeated() const { return preSlot < 0 && IsSeat(slot); }
  // The screen position of a server seat. A number that is no seat of the table comes back as it is.
  Q_INVOKABLE int GetRealSlot(int gameslot) const;
  // The server seat of a screen position; 0 while the user is not seated.
  Q_INVOKABLE int GetConvertSlot(int index) const;
  // Places `tr`, whose parent covers the canvas, over the 3D point `pos`.
  void SetWorldToScreen(const SceneObject& tr, QVector3D pos, QPointF addp) const;

  static QString GetHoldemType2String(int type);
  // The word for a room's speed in Korean or Mongolian, wherever a room is shown; empty in other languages.
  static QString GetGameSpeed2String(int speed);
  static QString GetEnti2String(int ante);
  QString GetHoldemType2String() const { return GetHoldemType2String(static_cast<int>(holdemType)); }
  QString GetGameSpeed2String() const { return GetGameSpeed2String(gameSpeed); }
  QString GetEnti2String() const { return GetEnti2String(enti); }

 private:
  bool IsSeat(int number) const { return number >= 0 && number < sitCount; }
};
