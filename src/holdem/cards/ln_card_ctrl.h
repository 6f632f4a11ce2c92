#pragma once

#include "holdem/cards/card_number.h"
#include "platform/busy_flag.h"
#include "platform/component.h"
#include "platform/space/space_object.h"

// One card on screen. A flat card is an item with a `sprite`, a `color` and a `yaw`; a solid card is a 3D
// node that shows the back, with the face as its first child.
class LnCardCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(bool, _3D)
  FIELD(int, cardNum, kNoCard)
  // A move lasts 1 / tscale seconds.
  FIELD(float, tscale, 3)
  // The card's home.
  QVector3D startPos;
  QQuaternion startRor;
  BusyFlag moving;

  void SetCardNum(int num);
  void SetCardBack() const;
  void SetColor(const QColor& color) const;
  void SetScale(float speed) { tscale = speed; }
  int GetCardNum() const { return cardNum; }
  CardInfo GetCardInfo() const { return InfoOf(cardNum); }

  // Makes the present place the home.
  void GetStartPos();
  // Lifts a flat card out of its row, or puts it back.
  void Select(bool selected) const;
  // Undoes what a flip or a pick that was cut short has left.
  void Straighten() const;

  // Turns the card face up. A negative number shows a plain back instead.
  Routine CardOpen(int cardnum, bool front);
  // Lifts a solid card, turns it over and lays it down, nearer the middle of the table when `front`.
  Routine Upset(bool front);
  void UpsetFast() const;

  // Flies the card while it spins from one angle to the other, in degrees about the upright.
  Routine Move(QVector3D from, QVector3D to, float fromAngle, float toAngle);
  Routine Move(QVector3D from, QVector3D to, QQuaternion fromTurn, QQuaternion toTurn);
  Routine Move(QVector3D from, QVector3D to);
  Routine MoveTo(QVector3D to, float mul);
  // Flies a solid card home.
  Routine AniAlpha();

 private:
  SpaceObject Node() const { return Object(); }
  QVector3D Place() const;
  void PutAt(QVector3D place) const;
  void Spin(float angle) const;
  QVector3D TowardsMiddle(float distance) const;
  Routine Fly(QVector3D from, QVector3D to, float speed, std::function<void(float)> turn = {});
};
