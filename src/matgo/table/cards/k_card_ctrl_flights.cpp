// KCardCtrl: the flights.
#include "matgo/replay/k_matgo_debug.h"
#include "matgo/table/cards/k_card_ctrl.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"
#include "platform/random.h"

namespace Matgo {
namespace {

// Paces, in flights a second.
constexpr float kDealPace = 4;
// MoveAnimation divides one second by the pace, so 10 means a flight of a tenth of a second.
constexpr float kPileToPilePace = 6;
constexpr float kQuickPace = 8;
constexpr float kSlamPace = 10;

constexpr double kSlamPause = 0.15;
constexpr float kDealScatter = 30;
constexpr float kMostDealSpin = 350;
// The cards already lying there, without the one being thrown.
constexpr int kCardsUnderABomb = 3;
constexpr QPointF kSlapOffset(80, 0);
constexpr qreal kSmallSparkle = 1;
constexpr qreal kLargeSparkle = 2;

QPointF PlayerPoint(int seat) { return Layout().PointOf(Layout().playerRoot.value(seat)); }

// The slot's point on the table plus the offset of its next card. LandOnFloor applies the same
// kind of offset relative to the slot.
QPointF FloorPoint(int floorindex) {
  return Layout().PointOf(Layout().floorRoot.value(floorindex)) + Layout().NextFloorOffset(floorindex);
}

KMatgoDebug& Recorder() { return *KMatgoDebug::Instance(); }

}  // namespace

// TakeOff comes before StartRoutine here and in the other flights, because it stops the card's
// routines and would end a flight started earlier. Nothing in this flight clears boundFor_ or
// gives the card to the hand; KTableCtrl::FillHand hands it over later.
RoutineHandle KCardCtrl::MoveToPlayer(int slot) {
  const float x = Random::Range(-kDealScatter, kDealScatter);
  const float y = Random::Range(-kDealScatter, kDealScatter);
  TakeOff(Place::Hand);
  return StartRoutine(Scatter(PlayerPoint(slot) + QPointF(x, y)));
}

Routine KCardCtrl::Scatter(QPointF target) {
  // The scale is left at Pose's default, startScale, so a dealt card does not grow on its way.
  const Pose thrown{.position = target, .angle = Random::Range(0.0f, kMostDealSpin)};
  co_await MoveAnimation(thrown, kDealPace);
  Sounds().OutputMoveCard();
}

RoutineHandle KCardCtrl::MoveToFloor(int slot) {
  TakeOff(Place::Floor);
  return StartRoutine(DealToFloor(slot));
}

// The spin of the throw is replaced by a small tilt after landing. The face is not changed here;
// the caller turns the card with Upset.
Routine KCardCtrl::DealToFloor(int slot) {
  co_await Scatter(FloorPoint(slot));
  LandOnFloor(slot);
  RandomAngle();
}

RoutineHandle KCardCtrl::UserFloorHit(int myslot, int floorindex) {
  TakeOff(Place::Floor, PlayerPoint(myslot));
  return StartRoutine(Slam(myslot, floorindex, HitFrom::Hand));
}

// The card flies from where it lies in the deck. Its number must be set beforehand, as
// KDecCtrl::HitFloorCard does, because Slam shows the face at once.
RoutineHandle KCardCtrl::DecFloorHit(int myslot, int floorindex) {
  TakeOff(Place::Floor);
  return StartRoutine(Slam(myslot, floorindex, HitFrom::Deck));
}

// Lifts the card over the seat's side of the table and throws it down.
Routine KCardCtrl::Slam(int myslot, int floorindex, HitFrom from) {
  Sounds().OutputMoveCard();
  UpsetFast();
  RandomAngle();
  // The tilt is read once and used for both legs, so the card does not turn between lifting and
  // falling.
  const qreal tilt = Object().Rotation();
  const Pose lifted{Layout().PointOf(Layout().highRoot.value(myslot)), highscale, tilt};
  co_await MoveAnimation(lifted, kQuickPace);
  co_await Wait(kSlamPause);

  // Sound and effects start before the throw, while the card is still outside the slot, so the
  // counts cover only the cards beneath it.
  SoundHit(floorindex);
  EffectHit();
  if (from == HitFrom::Hand) {
    // The slap is mirrored between the seats: 80 to the right with scale -1 for the own seat, 80
    // to the left with scale 1 for the other.
    const qreal side = myslot == kOwnSeat ? 1 : -1;
    Effect(CardEffect::Slap, side * kSlapOffset, -side);
    if (Layout().GetFloorCardsCount(floorindex) >= kCardsUnderABomb) EffectBomb(floorindex);
  }
  // The target is worked out after the lift and its pause, so it reflects the slot as it is at the
  // moment of the throw.
  const Pose lying{FloorPoint(floorindex), startScale, tilt};
  co_await MoveAnimation(lying, kSlamPace);
  co_await Wait(kSlamPause);

  // The card joins the slot before the hit is reported or recorded. A card from the deck reports
  // that the action is done; one from the hand is just recorded.
  LandOnFloor(floorindex);
  if (from == HitFrom::Hand) {
    Recorder().PaeFloorHit(cardNum);
  } else {
    Layout().SendActionDone(myslot);
    Recorder().DecFloorHit(cardNum);
  }
}

// With no card lying there the empty sound plays, with one or two the ordinary hit, and with three
// or more the heavy one.
void KCardCtrl::SoundHit(int floorindex) const {
  const int lying = Layout().GetFloorCardsCount(floorindex);
  if (lying >= kCardsUnderABomb) {
    Sounds().OutputPutHitPower();
  } else if (lying > 0) {
    Sounds().OutputPutHit();
  } else {
    Sounds().OutputPutEmpty();
  }
}

RoutineHandle KCardCtrl::FloorToFloor(int floorindex) {
  TakeOff(Place::Floor);
  UpsetFast();
  return StartRoutine(Gather(floorindex));
}

Routine KCardCtrl::Gather(int floorindex) {
  // The present rotation is kept, so a gathered card slides across without turning.
  const Pose lying{FloorPoint(floorindex), startScale, Object().Rotation()};
  co_await MoveAnimation(lying, kQuickPace);
  LandOnFloor(floorindex);
  Recorder().FloorToFloor();
}

RoutineHandle KCardCtrl::DecToPlayer(int myslot) {
  TakeOff(Place::Hand);
  return StartRoutine(Draw(myslot));
}

// The card stays bound for the hand until the seat has taken it in.
Routine KCardCtrl::Draw(int myslot) {
  // Scale and angle come from Pose's defaults, so the card straightens as it flies.
  const Pose held{PlayerPoint(myslot)};
  co_await MoveAnimation(held, kDealPace);
  Sounds().OutputPutWeek();
  Layout().SendActionDone(myslot);
}

RoutineHandle KCardCtrl::EatFromFloor(int myslot, int last, EatPae pae) {
  TakeOff(Place::Pile);
  return StartRoutine(Eat(myslot, last, pae, EatFrom::Floor));
}

RoutineHandle KCardCtrl::EatFromPlayer(int myslot, int last, EatPae pae) {
  TakeOff(Place::Pile, PlayerPoint(myslot));
  return StartRoutine(Eat(myslot, last, pae, EatFrom::Hand));
}

Routine KCardCtrl::Eat(int myslot, int last, EatPae pae, EatFrom from) {
  co_await FlyToPile(myslot, pae, kQuickPace, kSmallSparkle);
  // FlyToPile has already filed the card and run its callback by now, so the report goes out with
  // the pile up to date.
  if (last == 1) Layout().SendActionDone(myslot);
  if (from == EatFrom::Floor) {
    Recorder().EatMyPae();
  } else {
    Recorder().SteelPi(cardNum);
  }
}

RoutineHandle KCardCtrl::SteelFromPlayer(int myslot) {
  TakeOff(Place::Pile);
  return StartRoutine(Steal(myslot));
}

// Unlike Eat, this sends no report of its arrival; it is recorded only.
Routine KCardCtrl::Steal(int myslot) {
  co_await FlyToPile(myslot, EatPae::피, kPileToPilePace, kLargeSparkle);
  Recorder().SteelPi(cardNum);
}

RoutineHandle KCardCtrl::GukjinMove(int myslot, EatPae target) {
  TakeOff(Place::Pile);
  // FlyToPile runs here without a wrapper, so this move is neither reported nor recorded.
  return StartRoutine(FlyToPile(myslot, target, kPileToPilePace, kLargeSparkle));
}

// Shrinks the card to half size and straightens it on the way. The callback comes last, when the
// card already belongs to the pile and is no longer bound for it.
Routine KCardCtrl::FlyToPile(int myslot, EatPae pae, float timescale, qreal sparkle) {
  const Pose filed{Layout().EatPosition(myslot, pae), eatScale};
  co_await MoveAnimation(filed, timescale);
  Object().SetParent(Layout().EatRoot(myslot, pae));
  boundFor_ = Place::None;
  Effect(CardEffect::Sparkle, {}, sparkle);
  Sounds().OutputPutWeek();
  if (eatDoneCallBack) eatDoneCallBack(myslot);
}

}  // namespace Matgo
