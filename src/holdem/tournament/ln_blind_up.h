#pragma once

#include "holdem/tournament/hm_tour_break_time.h"
#include "holdem/tournament/hm_tour_re_buyin.h"
#include "holdem/tournament/hm_tour_real_time_ranking.h"

// Holds a table's tournament and sit-and-go banners and its three tournament windows, as children.
class LnBlindUp : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // How long the user sees a result before leaving the table.
  static constexpr double kEndBannerSeconds = 4;

  void Create(int index);
  HmTourBreakTime* GetBreakTime() const;
  HmTourRealTimeRanking* GetRealTimeRanking() const;
  HmTourReBuyin* GetRebuyin() const;

  // Shows the blind-up banner for a moment, unless it is showing already.
  Q_INVOKABLE void BlindUp();
  Q_INVOKABLE void TournablindupClose() { At("Tournablindup").SetActive(false); }
  Q_INVOKABLE void TournaWaitOpen() { At("TournaWait").SetActive(true); }
  Q_INVOKABLE void TournaWaitClose() { At("TournaWait").SetActive(false); }
  Q_INVOKABLE void TournaWaitFinishOpen() { At("WaitFinish").SetActive(true); }
  Q_INVOKABLE void TournaWaitFinishClose() { At("WaitFinish").SetActive(false); }
  Q_INVOKABLE void TournaWaitFinishText(const QString& t) { At("WaitFinish/Text").SetText(t); }
  Q_INVOKABLE void TournaReadyOpen(bool /*v*/) { At("Ready").SetActive(true); }

  // The results stay until the table is left.
  Q_INVOKABLE void TournaLoseOpen() { At("ExitRanking").SetActive(true); }
  Q_INVOKABLE void TournaSemiWinnerOpen() { At("SemiWinner").SetActive(true); }
  Q_INVOKABLE void TournaWinnerOpen(const QString& t);
  Q_INVOKABLE void SitAndGoLoserOpen() { At("ExitSitAndGo").SetActive(true); }
  // Ends when the banner has had its time.
  Routine SitAndGoWinnerOpen(double reward);

  static QString PrizeText(double reward);
};

// References to the tournament panels, for whoever arranges the scene.
class TournamentPanelMgr : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(eluminatedPanel)
  OBJECT_FIELD(winnerPanel)
  OBJECT_FIELD(readPanel)
  POINTER_FIELD(HmTourBreakTime, breakTime)
  POINTER_FIELD(HmTourRealTimeRanking, realTimeRanking)
  POINTER_FIELD(HmTourReBuyin, rebuyin)
};

// Takes the user back to the lobby, when the scene holds a hold'em table.
void LeaveHoldemTable();
