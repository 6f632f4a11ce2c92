/*
 * Runs one board layer's entrance: three values, `arrival`, `spread` and `yaw`, are moved from 0
 * to 1 or through a half turn while the sprites are swapped at the right moment. `Appear` starts
 * it with a pointer to the setter that fits the layer, so the flop, turn and river share one
 * routine. The card numbers must be stored in `cardNum` before the faces are shown. The colour
 * methods work on the same child nodes afterwards.
 */
#include "holdem/cards/mn_community_event.h"

#include "holdem/table/table_packs.h"

namespace {

constexpr int kFlopSize = 3;
constexpr int kTurnPosition = 3;
constexpr int kRiverPosition = 4;

constexpr float kArrivalSeconds = 0.28f;
constexpr float kSpreadSeconds = 0.22f;
constexpr float kHalfFlipSeconds = 0.14f;
constexpr float kEdgeOn = 90;

// Fast at first and slow at the end: half the time gives 1 - 0.5 * 0.5 = 0.75 of the way.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void MnCommunityEvent::OnEnable() {
  SetBackCards();
  for (int position = 0; position < kBoardSize; ++position) SetCardColor(position, Qt::white);
  // The resting values: an animation cut short could have left the cards half fanned or edge on.
  set_arrival(1);
  set_spread(1);
  set_yaw(0);
}

void MnCommunityEvent::ShowFace(int position, int card) const {
  // A negative number leaves the back in place.
  if (card >= 0) CardAt(position).SetSprite(CardFace(card));
}

void MnCommunityEvent::SetFlipCards() const {
  for (int position = 0; position < kFlopSize; ++position) ShowFace(position, cardNum[position]);
}

// A layer with a single card keeps it in `cardNum[0]`; only the position on the board differs,
// here 3, which is child "4".
void MnCommunityEvent::SetTurnCard() const { ShowFace(kTurnPosition, cardNum[0]); }

void MnCommunityEvent::SetRiverCard() const { ShowFace(kRiverPosition, cardNum[0]); }

void MnCommunityEvent::SetBackCards() const {
  for (const SceneObject& card : Object().Children()) card.SetSprite(CardBack());
}

void MnCommunityEvent::SetCardColor(int off, const QColor& color) const { CardAt(off).SetColor(color); }

// Only restores white and never dims, so the cards that are not listed keep the colour they had.
void MnCommunityEvent::LightIfAmong(int position, int card, const QList<int>& cards) const {
  if (cards.contains(card)) SetCardColor(position, Qt::white);
}

void MnCommunityEvent::SetFlipTraceCard(const QList<int>& cards) const {
  for (int position = 0; position < kFlopSize; ++position) LightIfAmong(position, cardNum[position], cards);
}

void MnCommunityEvent::SetTurnTraceCard(const QList<int>& cards) const {
  LightIfAmong(kTurnPosition, cardNum[0], cards);
}

void MnCommunityEvent::SetLiverTraceCard(const QList<int>& cards) const {
  LightIfAmong(kRiverPosition, cardNum[0], cards);
}

void MnCommunityEvent::Appear(void (MnCommunityEvent::*showFaces)() const) {
  // Two running animations would write the same three fields, so the older one ends first, without
  // its callback.
  StopAllRoutines();
  Object().SetActive(true);
  StartRoutine(Animate(showFaces));
}

Routine MnCommunityEvent::Animate(void (MnCommunityEvent::*showFaces)() const) {
  set_spread(0);
  co_await Tween(kArrivalSeconds, [&](float t) { set_arrival(EaseOut(t)); });
  co_await Tween(kSpreadSeconds, [&](float t) { set_spread(EaseOut(t)); });
  // At 90 degrees the card is seen edge on, which hides the change from back to face.
  co_await Tween(kHalfFlipSeconds, [&](float t) { set_yaw(kEdgeOn * t); });
  (this->*showFaces)();
  // Goes on from -90 to 0 rather than from 90 to 180, so that the face does not end up mirrored.
  co_await Tween(kHalfFlipSeconds, [&](float t) { set_yaw(kEdgeOn * (t - 1)); });
  AnimationFinished();
}

void MnCommunityEvent::AnimationFinished() const {
  if (finishCallBack) finishCallBack();
}
