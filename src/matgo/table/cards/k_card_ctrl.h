#pragma once

#include "matgo/messages/codes.h"
#include "platform/component.h"

namespace Matgo {

// Positions in KTablePostions::effects.
enum class CardEffect { Hit = 0, Bomb = 1, Sparkle = 2, Slap = 4, Ppeok = 5, Line = 6 };

// One card on the table, and its flights between deck, hands, floor and piles. Seats are screen seats.
//
// A flight starts at once and belongs to the card, so it ends when the card is destroyed. Whoever awaits one
// must hold the card in a QPointer.
class KCardCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Place { None, Hand, Floor, Pile };
  using EatDoneCallBack = std::function<void(int slot)>;

  static constexpr float startScale = 1;
  static constexpr float eatScale = 0.5f;
  static constexpr float highscale = 3;

  FIELD(int, cardNum, kHiddenCard)
  // Run when the card has landed in a pile.
  EatDoneCallBack eatDoneCallBack;

  // The cards among the shown children of `root`, in order.
  static QList<KCardCtrl*> Under(const SceneObject& root);
  // The first of `cards` with that number; null when there is none.
  static KCardCtrl* WithNumber(const QList<KCardCtrl*>& cards, int cardnum);
  static QList<int> Numbers(const QList<KCardCtrl*>& cards);

  Q_INVOKABLE int GetCardNum() const { return cardNum; }
  // Shows the face too.
  Q_INVOKABLE void SetCardNum(int c);
  Q_INVOKABLE void UpsetFast() const;
  // Above 0 for a card that may lie in the pi pile. Scores are not counted with it.
  int Is피() const;
  Q_INVOKABLE void RandomAngle() const;
  Q_INVOKABLE void GameReset();
  // Where the flight under way ends.
  Place BoundFor() const { return boundFor_; }

  void Effect(CardEffect num, QPointF pos = {}, qreal scale = 1) const;
  void EffectHit() const;
  static void EffectBomb(int floor);
  static void EffectLine(CardEffect num, QPointF pos, float scale, float rorz);

  // Degrees, counter-clockwise from the right.
  static float GetAngle(QPointF from, QPointF to);
  // Degrees from 0 to 360, counter-clockwise from straight down.
  static float CalculateAngle(QPointF from, QPointF to);

  RoutineHandle Upset();
  RoutineHandle MoveToPlayer(int slot);
  RoutineHandle MoveToFloor(int slot);
  RoutineHandle UserFloorHit(int myslot, int floorindex);
  RoutineHandle DecFloorHit(int myslot, int floorindex);
  RoutineHandle FloorToFloor(int floorindex);
  RoutineHandle DecToPlayer(int myslot);
  // With `last` = 1 these two report their arrival to the server.
  RoutineHandle EatFromFloor(int myslot, int last, EatPae pae);
  RoutineHandle EatFromPlayer(int myslot, int last, EatPae pae);
  RoutineHandle SteelFromPlayer(int myslot);
  RoutineHandle GukjinMove(int myslot, EatPae target);

 private:
  // How a card stands.
  struct Pose {
    QPointF position;
    qreal scale = startScale;
    qreal angle = 0;
  };

  // k_card_ctrl.cpp
  Pose CurrentPose() const;
  Routine MoveAnimation(Pose target, float timescale);
  Routine Flip();
  // Takes the card from its holder, to fly over the table from where it lay or from `start`.
  void TakeOff(Place destination, std::optional<QPointF> start = std::nullopt);
  void LandOnFloor(int floorindex);

  // k_card_ctrl_flights.cpp
  Routine Scatter(QPointF target);
  Routine DealToFloor(int slot);
  Routine Slam(int myslot, int floorindex, HitFrom from);
  void SoundHit(int floorindex) const;
  Routine Gather(int floorindex);
  Routine Draw(int myslot);
  Routine FlyToPile(int myslot, EatPae pae, float timescale, qreal sparkle);
  Routine Eat(int myslot, int last, EatPae pae, EatFrom from);
  Routine Steal(int myslot);

  Place boundFor_ = Place::None;
};

// Destroys its object once the effect that it shows is over.
class KEffect : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, seconds, 0.5f)

 protected:
  void Start() override;
};

}  // namespace Matgo
