#pragma once

#include "holdem/betting/betting_panel.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/tournament/ln_blind_up.h"

// The entry of the hold'em scene: each time it becomes active it builds the seats and tells the server that
// the user has arrived.
class GameCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The table's channel.
  FIELD(int, index)
  // The seat layouts for 9, 6 and 3 seats, each with the anchors "I1", "I2" and so on.
  OBJECT_LIST(playerRoots)
  OBJECT_FIELD(_3dRoot)
  OBJECT_FIELD(mainCanvas)
  POINTER_FIELD(QQmlComponent, cardPref)
  // The templates of the seats before the main position, at it and after it.
  OBJECT_LIST(playerPref)
  // The objects of the PlayerChipRoot components.
  OBJECT_LIST(chipRoot)
  OBJECT_FIELD(dealerChipRoot)
  POINTER_FIELD(DealerCtrl, dealerCtrl)
  POINTER_FIELD(BettingPanel, betCtrl)
  POINTER_FIELD(LnBlindUp, blindUp)
  // Turn lengths in seconds: first by GameSlot.gameSpeed, then those that the two indices name.
  FIELD(QList<qreal>, gameTimer)
  FIELD(int, sitAndGoTimerIndex)
  FIELD(int, tournaTimerIndex)

  // By display position.
  QList<PlayerCtrl*> playerCtrl;
  GameSlot* gameSlot = nullptr;

 protected:
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine CreateDone();
  void GameStart();
  PlayerCtrl* CreateSeat(int position, const SceneObject& anchor) const;
  float TurnSeconds() const;
  Routine AnnounceArrival() const;

  // The user's own level, while direct test mode stands in for it.
  std::optional<int> ownManagerLevel_;
};
