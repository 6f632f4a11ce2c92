// KCardCtrl: the card's face, its effects and the motion that all flights share.
#include "matgo/table/cards/k_card_ctrl.h"

#include <QLineF>
#include <QtMath>

#include "matgo/rules/card.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"
#include "platform/random.h"

namespace Matgo {
namespace {

// Is피 answers 1 for this card and for kGukjin without asking MatgoCard.
constexpr int kPaulowniaDoublePi = 41;
constexpr float kMostTilt = 10;
constexpr float kHalfFlipSeconds = 0.125f;

// A card at startScale casts the resting shadow. One grown by half of kFullLift, to scale 1.2,
// casts 22, midway between the two.
constexpr qreal kRestingShadow = 4;
constexpr qreal kLiftedShadow = 40;
// The shadow is at its largest once the card has grown by this much.
constexpr qreal kFullLift = 0.4;

// The longer the way, up to this length, the later and the larger its motion line.
constexpr qreal kLongWay = 400;
constexpr float kEarliestLine = 0.1f;
constexpr float kLatestLine = 0.5f;
constexpr float kSmallestLine = 1.2f;
constexpr float kLargestLine = 1.6f;

constexpr QPointF kSparkOffset(-13, 20);
constexpr qreal kSparkScale = 1.5;

// The enum's number is the index into the layout's effects. The effect becomes a child of
// `parent`, so position and scale are relative to it.
SceneObject MakeEffect(CardEffect num, const SceneObject& parent, QPointF position, qreal scale) {
  auto* const pattern = qobject_cast<QQmlComponent*>(Layout().effects.value(static_cast<int>(num)).Raw());
  const SceneObject effect = SceneObject::Instantiate(pattern, parent);
  effect.SetAnchoredPosition(position);
  effect.SetScale(scale);
  return effect;
}

}  // namespace

// Hidden children are skipped. Child order is kept, which lets KDecCtrl take the last entry as the
// top of the deck.
QList<KCardCtrl*> KCardCtrl::Under(const SceneObject& root) {
  QList<KCardCtrl*> cards;
  for (const SceneObject& child : root.Children()) {
    auto* const card = child.GetComponent<KCardCtrl>();
    if (card && child.IsActive()) cards.append(card);
  }
  return cards;
}

// For a missing number indexOf gives -1, and QList::value turns that into a null pointer.
KCardCtrl* KCardCtrl::WithNumber(const QList<KCardCtrl*>& cards, int cardnum) {
  return cards.value(Numbers(cards).indexOf(cardnum));
}

QList<int> KCardCtrl::Numbers(const QList<KCardCtrl*>& cards) {
  QList<int> numbers;
  for (const KCardCtrl* card : cards) numbers.append(card->cardNum);
  return numbers;
}

// Assigning cardNum directly leaves the old face showing, which the deal relies on until the card
// is turned over.
void KCardCtrl::SetCardNum(int c) {
  cardNum = c;
  UpsetFast();
}

void KCardCtrl::UpsetFast() const { Object().SetSprite(CardSprite(cardNum)); }

int KCardCtrl::Is피() const {
  return cardNum == kGukjin || cardNum == kPaulowniaDoublePi ? 1 : MatgoCard{cardNum}.Is피();
}

void KCardCtrl::RandomAngle() const { Object().SetRotation(Random::Range(-kMostTilt, kMostTilt)); }

// The routines are stopped first, since a flight or flip still running would overwrite the scale
// and rotation set here. A stopped flight does not reach its landing, so boundFor_ has to be
// cleared by hand.
void KCardCtrl::GameReset() {
  StopAllRoutines();
  boundFor_ = Place::None;
  Object().SetShadow(kRestingShadow, kRestingShadow);
  Object().SetScale(startScale);
  Object().SetRotation(0);
}

void KCardCtrl::Effect(CardEffect num, QPointF pos, qreal scale) const {
  MakeEffect(num, Object(), pos, scale);
}

void KCardCtrl::EffectHit() const { Effect(CardEffect::Hit, kSparkOffset, kSparkScale); }

// The effect hangs on the table and not on the card, so the card's tilt and scale don't touch it.
void KCardCtrl::EffectBomb(int floor) {
  MakeEffect(CardEffect::Bomb, Layout().Object(), Layout().PointOf(Layout().floorRoot.value(floor)), 1);
}

void KCardCtrl::EffectLine(CardEffect num, QPointF pos, float scale, float rorz) {
  MakeEffect(num, Layout().Object(), pos, scale).SetRotation(rorz);
}

float KCardCtrl::GetAngle(QPointF from, QPointF to) {
  return static_cast<float>(qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())));
}

// The 450 is a quarter turn, which moves zero from right to straight down, plus a full turn, which
// keeps the sum positive because fmod keeps the sign. Straight down is -90, giving 360 and so 0;
// straight right is 0, giving 450 and so 90.
float KCardCtrl::CalculateAngle(QPointF from, QPointF to) {
  return std::fmod(GetAngle(from, to) + 450, 360.0f);
}

// The y scale stands for the whole card, because a flip narrows x alone.
KCardCtrl::Pose KCardCtrl::CurrentPose() const {
  return {Object().AnchoredPosition(), Object().Scale().y(), Object().Rotation()};
}

// Takes 1 / `timescale` seconds, however long the way is.
Routine KCardCtrl::MoveAnimation(Pose target, float timescale) {
  const Pose start = CurrentPose();
  // A way of 200 gives 0.5, so the motion line appears once t passes 0.3, at scale 1.4.
  const auto length = static_cast<float>(QLineF(start.position, target.position).length() / kLongWay);
  bool lineMade = false;

  co_await Tween(1 / timescale, [&](float t) {
    const QPointF position = Lerp(start.position, target.position, t);
    const qreal scale = Lerp(start.scale, target.scale, t);
    const qreal shadow =
        Lerp(kRestingShadow, kLiftedShadow, static_cast<float>((scale - startScale) / kFullLift));
    Object().SetAnchoredPosition(position);
    Object().SetScale(scale);
    Object().SetRotation(Lerp(start.angle, target.angle, t));
    Object().SetShadow(shadow, shadow);

    // The exchange runs only after the threshold is passed and returns the old flag, so one flight
    // makes one line.
    if (t > Lerp(kEarliestLine, kLatestLine, length) && !std::exchange(lineMade, true)) {
      EffectLine(CardEffect::Line, position, Lerp(kSmallestLine, kLargestLine, length),
                 GetAngle(start.position, target.position));
    }
  });
}

RoutineHandle KCardCtrl::Upset() { return StartRoutine(Flip()); }

// Narrows the card to nothing, changes the face while it has no width, then widens it again.
// cardNum must hold the new number before the halfway point.
Routine KCardCtrl::Flip() {
  co_await Tween(kHalfFlipSeconds, [this](float t) { Object().SetScale(startScale * (1 - t), startScale); });
  UpsetFast();
  co_await Tween(kHalfFlipSeconds, [this](float t) { Object().SetScale(startScale * t, startScale); });
}

void KCardCtrl::TakeOff(Place destination, std::optional<QPointF> start) {
  // A flight replaces whatever the card was doing, which may be its flip.
  StopAllRoutines();
  // A flip cut short leaves x narrower than y; copying y to both restores the card's proportions.
  Object().SetScale(Object().Scale().y());
  // A flip stopped before its middle has not shown the face yet, so a card bound for a pile gets
  // it here.
  if (destination == Place::Pile) UpsetFast();

  boundFor_ = destination;
  // Being a child of the table itself is what KTableCtrl::IsAnimating counts as in flight. `start`
  // is a point on the table, so it is applied after the change of parent.
  Object().SetParent(Layout().Object());
  if (start) Object().SetAnchoredPosition(*start);
}

void KCardCtrl::LandOnFloor(int floorindex) {
  // The offset is read before the card joins the slot, as FloorPoint does when it aims the flight.
  const QPointF offset = Layout().NextFloorOffset(floorindex);
  Object().SetParent(Layout().floorRoot.value(floorindex));
  Object().SetAnchoredPosition(offset);
  boundFor_ = Place::None;
}

void KEffect::Start() {
  After(seconds, [this] { Object().Destroy(); });
}

}  // namespace Matgo
