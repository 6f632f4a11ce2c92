/*
 * Moves and turns one card, either a flat sprite or a 3D node. Place, PutAt and Spin hide that
 * difference, and the flights all run through Fly. GetStartPos must have recorded the resting
 * place before Upset, UpsetFast or AniAlpha is used, since they work from startPos and startRor.
 */
#include "holdem/cards/ln_card_ctrl.h"

#include "holdem/table/table_packs.h"

namespace {

constexpr float kHalfFlipSeconds = 1.0f / 8;
constexpr float kEdgeOn = 90;
constexpr int kPlainBack = 3;
constexpr QPointF kPickLift(0, 12);
constexpr float kDartSpeed = 12;

constexpr float kLyingFlat = -90;
constexpr float kUpsetPhaseSeconds = 0.25f;
constexpr QVector3D kUpsetLift(0, 3, 0);
constexpr float kUpsetAdvance = 5;
constexpr float kFastUpsetAdvance = 10;

QQuaternion FaceUp() { return QQuaternion::fromEulerAngles(-270, -90, 90); }

// In [0, 360), of a card that lies flat: its own x axis stays level.
float AngleOf(const QQuaternion& orientation) {
  const QVector3D side = orientation.rotatedVector({1, 0, 0});
  // Gives back the angle that Spin was given; adding 360 first turns -90 into 270.
  return std::fmod(qRadiansToDegrees(std::atan2(-side.z(), side.x())) + 360, 360.0f);
}

}  // namespace

void LnCardCtrl::SetCardNum(int num) {
  cardNum = num;
  (_3D ? Object().Child(0) : Object()).SetSprite(CardFace(num));
}

void LnCardCtrl::SetCardBack() const { Object().SetSprite(CardBack()); }

void LnCardCtrl::SetColor(const QColor& color) const {
  Object().SetColor(color);
  if (_3D) Object().Child(0).SetColor(color);
}

void LnCardCtrl::GetStartPos() {
  startPos = Place();
  startRor = Node().Orientation();
}

void LnCardCtrl::Select(bool selected) const { Object().SetOffset(selected ? kPickLift : QPointF()); }

void LnCardCtrl::Straighten() const {
  Select(false);
  // CardOpen turns the yaw, so this also rights a card left in mid-flip.
  Object().Set("yaw", 0);
}

// A 3D card ignores cardnum and is only turned over, so its face must be set beforehand.
Routine LnCardCtrl::CardOpen(int cardnum, bool front) {
  if (_3D) {
    if (Object().IsActive()) co_await Upset(front);
    co_return;
  }
  co_await Tween(kHalfFlipSeconds, [&](float t) { Object().Set("yaw", kEdgeOn * t); });
  // The sprite is swapped while the card stands edge-on and cannot be seen. A negative number
  // shows a plain back.
  if (cardnum < 0) {
    Object().SetSprite(PackSprite("CardBack", kPlainBack));
  } else {
    SetCardNum(cardnum);
  }
  co_await Tween(kHalfFlipSeconds, [&](float t) { Object().Set("yaw", kEdgeOn * (1 - t)); });
}

QVector3D LnCardCtrl::TowardsMiddle(float distance) const {
  // The height counts in the length but is then dropped: from (0, 3, 4) a distance of 5 gives (0,
  // 0, -4).
  return -distance * Place().normalized() * QVector3D(1, 0, 1);
}

// Lifts the card, turns it and lays it down, a quarter of a second each.
Routine LnCardCtrl::Upset(bool front) {
  const QVector3D raised = startPos + kUpsetLift;
  co_await Tween(kUpsetPhaseSeconds, [&](float t) { PutAt(Lerp(startPos, raised, t)); });
  co_await Tween(kUpsetPhaseSeconds,
                 [&](float t) { Node().SetLocalOrientation(QQuaternion::nlerp(startRor, FaceUp(), t)); });
  const QVector3D laid = startPos + TowardsMiddle(front ? kUpsetAdvance : 0);
  co_await Tween(kUpsetPhaseSeconds, [&](float t) { PutAt(Lerp(raised, laid, t)); });
}

void LnCardCtrl::UpsetFast() const {
  Node().SetLocalOrientation(FaceUp());
  PutAt(startPos + TowardsMiddle(kFastUpsetAdvance));
}

QVector3D LnCardCtrl::Place() const {
  return _3D ? Node().Position() : QVector3D(Object().AnchoredPosition());
}

void LnCardCtrl::PutAt(QVector3D place) const {
  if (_3D) {
    Node().SetPosition(place);
  } else {
    Object().SetAnchoredPosition(place.toPointF());
  }
}

void LnCardCtrl::Spin(float angle) const {
  if (_3D) {
    Node().SetLocalOrientation(QQuaternion::fromEulerAngles(kLyingFlat, angle, 0));
  } else {
    Object().SetRotation(angle);
  }
}

// Speed is flights per second, whatever the distance: 12 takes a twelfth of a second. The
// arguments are taken by value because they must outlast the suspension.
Routine LnCardCtrl::Fly(QVector3D from, QVector3D to, float speed, std::function<void(float)> turn) {
  // Held until the routine ends, so moving covers the whole flight.
  const auto inFlight = moving.Hold();
  co_await Tween(1 / speed, [&](float t) {
    PutAt(Lerp(from, to, t));
    if (turn) turn(t);
  });
}

Routine LnCardCtrl::Move(QVector3D from, QVector3D to, float fromAngle, float toAngle) {
  // The angle runs straight from one number to the other, so 0 to 720 makes two full turns.
  return Fly(from, to, tscale, [=, this](float t) { Spin(Lerp(fromAngle, toAngle, t)); });
}

Routine LnCardCtrl::Move(QVector3D from, QVector3D to, QQuaternion fromTurn, QQuaternion toTurn) {
  return Fly(from, to, tscale,
             [=, this](float t) { Node().SetLocalOrientation(QQuaternion::slerp(fromTurn, toTurn, t)); });
}

Routine LnCardCtrl::Move(QVector3D from, QVector3D to) { return Fly(from, to, kDartSpeed); }

Routine LnCardCtrl::MoveTo(QVector3D to, float mul) { return Fly(Place(), to, kDartSpeed * mul); }

// Brings an active 3D card back to its recorded place, turning only about the vertical.
Routine LnCardCtrl::AniAlpha() {
  if (!_3D || !Object().IsActive()) co_return;
  co_await Move(Place(), startPos, AngleOf(Node().Orientation()), AngleOf(startRor));
}
