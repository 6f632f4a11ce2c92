#pragma once

#include "lobby/tournament/tourna_room_board.h"
#include "platform/component.h"
#include "protocol/blind_levels.h"

// The panel beside a tournament's card. One tab lists the prizes, or the final ranking once the tournament is
// over; the other lists the blind levels.
class WindowTournaRight : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // A row of the payout and ranking lists, and a row of the blind list.
  POINTER_FIELD(QQmlComponent, itemPref1)
  POINTER_FIELD(QQmlComponent, itemPref2)
  OBJECT_FIELD(root)
  // The column heads of the payout tab and of the blind tab.
  OBJECT_LIST(headerImg)
  // The first level of the blind list, counted from 0.
  FIELD(int, blindLevel)
  FIELD(int, holdemType)
  FIELD(bool, Done)
  FIELD(int, Seq)

  // `level` counts from 0; one outside the table reads the nearest row.
  static BlindLevel GetBlendLevel(int level) { return BlindLevel::At(level); }
  Q_INVOKABLE static double GetRewardRate(int applyTot, int mydegree);

  // Makes both tabs tell of this tournament.
  void SetTournament(const TournaRoomBoard::TournaInfo& info);
  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose() const { Object().SetActive(false); }
  Q_INVOKABLE void PressReward();
  Q_INVOKABLE void PressBlind();

  // Lists the fixed prizes of `manualstr`, or when it is empty the shares of `money`.
  Q_INVOKABLE void MakeRewardWindow(int applytot, int money, const QString& manualstr);
  Q_INVOKABLE void MakeBlindWindow(int startlevel);
  // Empties the list, and gives up a ranking that is still on its way.
  Q_INVOKABLE void Clear();

 private:
  enum Tab { kPayoutTab, kBlindTab };

  void BeginTab(Tab tab);
  Routine ReadTourUserRanking(int seq);
  void ListShares();
  void ListFixedPrizes();
  void AddPlace(const QString& place, const QString& reward);
  SceneObject AddRow(QQmlComponent* itemPref);

  QList<SceneObject> delList_;
  RoutineHandle ranking_;
  int applyTot_ = 0;
  int totalReward_ = 0;
  QString manualReward_;
};
