/*
 * Switches a table's banners on by child name and gives access to its three tournament windows.
 * Children are looked up at every call and not kept, so their names in the scene must match the
 * strings here.
 */
#include "holdem/tournament/ln_blind_up.h"

#include "holdem/table/dealer_ctrl.h"
#include "shell/state/my_info.h"

namespace {

constexpr double kBlindUpSeconds = 2.5;

}  // namespace

// The windows drop messages whose channel differs from this index. Until this call they listen to
// channel 0.
void LnBlindUp::Create(int index) {
  GetBreakTime()->Create(index);
  GetRealTimeRanking()->Create(index);
  GetRebuyin()->Create(index);
}

HmTourBreakTime* LnBlindUp::GetBreakTime() const {
  return At("TournaBreakTime").GetComponent<HmTourBreakTime>();
}

HmTourRealTimeRanking* LnBlindUp::GetRealTimeRanking() const {
  return At("TournaRealtimeRanking").GetComponent<HmTourRealTimeRanking>();
}

HmTourReBuyin* LnBlindUp::GetRebuyin() const { return At("TournaRebuyin").GetComponent<HmTourReBuyin>(); }

void LnBlindUp::BlindUp() {
  const SceneObject banner = At("Tournablindup");
  // Calls during the 2.5 seconds start no second timer, which could close a later banner too
  // early.
  if (banner.IsActive()) return;
  banner.SetActive(true);
  After(kBlindUpSeconds, [this] { TournablindupClose(); });
}

void LnBlindUp::TournaWinnerOpen(const QString& t) {
  At("Winner").SetActive(true);
  At("Winner/Text").SetText(t);
}

Routine LnBlindUp::SitAndGoWinnerOpen(double reward) {
  At("WinnerSitAndGo").SetActive(true);
  At("WinnerSitAndGo/Text").SetText(PrizeText(reward));
  // The wait holds up a routine that awaits this one; the banner itself stays on.
  co_await Wait(kEndBannerSeconds);
}

QString LnBlindUp::PrizeText(double reward) { return "PRICE " + MyInfo::GetMoneyString(reward); }

void LeaveHoldemTable() {
  if (auto* table = FindComponent<DealerCtrl>()) table->RoomOut();
}
