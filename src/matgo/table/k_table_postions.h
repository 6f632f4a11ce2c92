#pragma once

#include "matgo/table/cards/k_card_ctrl.h"
#include "shell/state/game_slot.h"

namespace Matgo {

class KPlayerCtrl;

// The table's layout and its shared services. Cards in flight are children of this object, and every point is
// an anchored position in it. Seats are screen seats.
class KTablePostions : public Component, public SingleInstance<KTablePostions> {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, cardPref)
  // The twelve slots; the cards on a slot are its children.
  OBJECT_LIST(floorRoot)
  OBJECT_FIELD(decRoot)
  // By seat: where played cards start and dealt ones arrive.
  OBJECT_LIST(playerRoot)
  // Dealt cards appear at the first of these.
  OBJECT_LIST(handRoot)
  // By seat: where a card is held up before it hits the floor.
  OBJECT_LIST(highRoot)
  // The objects of the two seat views.
  OBJECT_LIST(players)
  // Templates, by CardEffect.
  OBJECT_LIST(effects)
  // The scene's own in direct test mode, else the main channel's.
  POINTER_FIELD(GameSlot, gameSlot)
  // How far each card of a floor slot lies from the one below it.
  FIELD(QPointF, floorStep)

  // To the game server, or in direct test mode to the rules server. False when the day's play window held it
  // back.
  Q_INVOKABLE bool Send(const QString& data) const;
  // Reports the end of an animation; in direct test mode for both seats.
  void SendActionDone(int slot) const;

  KPlayerCtrl& Player(int seat) const;
  QPointF PointOf(const SceneObject& anchor) const { return anchor.PositionIn(Object()); }

  // A face-down card that lies loose on the table.
  KCardCtrl* CreateCard(const QString& name);
  bool IsAnyCardBoundFor(KCardCtrl::Place place) const;

  QList<KCardCtrl*> GetFloorCards(int floorindex) const {
    return KCardCtrl::Under(floorRoot.value(floorindex));
  }
  Q_INVOKABLE int GetFloorCardsCount(int floorindex) const;
  // Where the next card lies inside that slot.
  QPointF NextFloorOffset(int floorindex) const;

  SceneObject EatRoot(int myslot, EatPae pae) const;
  QPointF EatPosition(int myslot, EatPae pae) const;
  // `cardnum` may be kWholeSlot. A card that is not on the slot is not eaten, and nothing is reported.
  void EatFromFloor(int myslot, int floorindex, int cardnum, int last, EatPae pae);
  void EatFromPlayer(int myslot, int cardnum, int last, EatPae pae);
  // Refreshes both seats' counters and the mission's marks as the eaten cards settle.
  Q_INVOKABLE void UpdateEatCounter(int slot);

  // Clears floor and deck and removes the cards in flight.
  Q_INVOKABLE void GameReset();

 protected:
  void SetUp() override;

 private:
  Routine EatInTurn(int myslot, QList<QPointer<KCardCtrl>> cards, int last, EatPae pae);
  Routine RefreshCounters();

  // Online, the main channel speaks the table's message set while the table stands.
  std::shared_ptr<void> speaking_;
};

inline KTablePostions& Layout() { return *KTablePostions::Instance(); }

}  // namespace Matgo
