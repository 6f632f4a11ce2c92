#pragma once

#include "holdem/cards/card_number.h"
#include "platform/component.h"

// One layer of the board: the flop, the turn or the river. Its children "1" to "5" are the positions that it
// shows, and "A" is the back that travels from the dealer.
class MnCommunityEvent : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using FinishCallBack = std::function<void()>;

  // How far the cards have come from the dealer and how far they have fanned out, from 0 to 1.
  LIVE_FIELD(float, arrival, 1)
  LIVE_FIELD(float, spread, 1)
  // Degrees about the upright while they turn over.
  LIVE_FIELD(float, yaw)
  std::array<int, 3> cardNum{kNoCard, kNoCard, kNoCard};
  FinishCallBack finishCallBack;

  void SetFlipCardNum(int c1, int c2, int c3) { cardNum = {c1, c2, c3}; }
  void SetTurnCardNum(int c1) { cardNum = {c1, kNoCard, kNoCard}; }
  void SetRiverCardNum(int c1) { SetTurnCardNum(c1); }

  void SetFlipCards() const;
  void SetTurnCard() const;
  void SetRiverCard() const;
  void SetBackCards() const;
  void SetCardColor(int off, const QColor& color) const;

  // Give the layer's cards that are among `cards` their full colour again.
  void SetFlipTraceCard(const QList<int>& cards) const;
  void SetTurnTraceCard(const QList<int>& cards) const;
  void SetLiverTraceCard(const QList<int>& cards) const;

  // Brings the cards in face down and turns them over; `showFaces` is the one of the three setters that fits.
  void Appear(void (MnCommunityEvent::*showFaces)() const);
  void AnimationFinished() const;

 protected:
  void OnEnable() override;

 private:
  SceneObject CardAt(int position) const { return Object().Find(QString::number(position + 1)); }
  void ShowFace(int position, int card) const;
  void LightIfAmong(int position, int card, const QList<int>& cards) const;
  Routine Animate(void (MnCommunityEvent::*showFaces)() const);
};
