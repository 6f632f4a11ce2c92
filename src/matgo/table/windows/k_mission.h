#pragma once

#include "matgo/table/cards/k_card_ctrl.h"

namespace Matgo {

// The game's mission: its cards, who has eaten which of them, its multiplier and in the end its outcome.
class KMission : public Component, public SingleInstance<KMission> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Four pictures, each with the marks "A1" and "A2" of the two screen seats.
  OBJECT_LIST(cards)
  OBJECT_FIELD(mulText)
  // The caption of each mission.
  FIELD(QStringList, contentSpr)
  OBJECT_FIELD(contentImg)
  // The marks of failure and of success.
  OBJECT_LIST(missionResult)
  // The height at which the panel stands during a game, and at its result.
  FIELD(QList<qreal>, sy, 80, 300)
  FIELD(int, missionNum)
  FIELD(int, multi)

  Q_INVOKABLE void WindowOpen(int mission, int multiplier);
  Q_INVOKABLE void SetCards() const;
  // Marks those of the mission's cards that are among `p` as eaten by that screen seat.
  void SetEatMark(int slot, const QList<KCardCtrl*>& p) const;
  Q_INVOKABLE void ClearEatMark() const;
  Q_INVOKABLE void MissionResult(int win) const;
  Q_INVOKABLE void Visible(bool v) const { Object().Child(0).SetActive(v); }
  Q_INVOKABLE void GameReset() const;

 protected:
  void SetUp() override;

 private:
  void ShowAt(qreal height) const;
};

}  // namespace Matgo
