/*
 * Both tabs share one list of rows. A tab starts with BeginTab, which empties the list and
 * switches the column heads; AddRow then notes each new row in delList_ so that Clear can destroy
 * it. SetTournament only stores values, and the list changes when a tab is opened. The ranking
 * comes later from a web page, so Clear stops that routine first; otherwise its rows could land in
 * the other tab.
 */
#include "lobby/tournament/window_tourna_right.h"

#include "lobby/tournament/payout_table.h"
#include "protocol/tournament_codes.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

double WindowTournaRight::GetRewardRate(int applyTot, int mydegree) {
  return Payout::Rate(applyTot, mydegree);
}

void WindowTournaRight::SetTournament(const TournaRoomBoard::TournaInfo& info) {
  // Any other value leaves Done as it was.
  if (info.done == 0 || info.done == 1) Done = info.done == 1;
  Seq = info.seq;
  // The record counts levels from 1 and the list from 0: 3 becomes 2, while 0 and 1 both become 0.
  blindLevel = std::max(info.blindLevel, 1) - 1;
  holdemType = info.holemType;
  applyTot_ = info.applyCount;
  totalReward_ = info.reward;
  manualReward_ = info.manualReward;
}

void WindowTournaRight::WindowOpen() {
  Object().SetActive(true);
  if (Done) {
    PressReward();
  } else {
    PressBlind();
  }
}

void WindowTournaRight::PressReward() {
  if (!Done) return MakeRewardWindow(applyTot_, totalReward_, manualReward_);
  BeginTab(kPayoutTab);
  ranking_ = StartRoutine(ReadTourUserRanking(Seq));
}

void WindowTournaRight::PressBlind() { MakeBlindWindow(blindLevel); }

void WindowTournaRight::MakeRewardWindow(int applytot, int money, const QString& manualstr) {
  BeginTab(kPayoutTab);
  applyTot_ = applytot;
  totalReward_ = money;
  if (manualstr.isEmpty()) return ListShares();
  // PressReward passes manualReward_ itself here, which makes this a harmless self-assignment.
  manualReward_ = manualstr;
  ListFixedPrizes();
}

void WindowTournaRight::MakeBlindWindow(int startlevel) {
  BeginTab(kBlindTab);
  // Levels before the start are left out; a start at or past kCount gives an empty list.
  for (int level = std::max(startlevel, 0); level < BlindLevel::kCount; ++level) {
    const auto [smallBlind, ante] = GetBlendLevel(level);
    const SceneObject row = AddRow(itemPref2);
    row["Level"].SetText(QString("LV%1").arg(level + 1));
    row["SB"].SetText(MyInfo::GetMoneyString(smallBlind));
    row["BB"].SetText(holdemType == Tourna::kShortDeck ? QString() : MyInfo::GetMoneyString(2 * smallBlind));
    row["Enti"].SetText(MyInfo::GetMoneyString(ante));
  }
}

void WindowTournaRight::Clear() {
  ranking_.Stop();
  // The exchange empties delList_ at once, so the names given by AddRow begin at 0 again.
  for (const SceneObject& row : std::exchange(delList_, {})) row.Destroy();
}

void WindowTournaRight::BeginTab(Tab tab) {
  Clear();
  for (int i = 0; i < headerImg.size(); ++i) headerImg[i].SetActive(i == tab);
}

Routine WindowTournaRight::ReadTourUserRanking(int seq) {
  enum Field { kPlace, kPrize, kNick, kFieldCount };
  const HttpReply reply = co_await Page("TournaTabInfo.aspx").With("seq", seq).Get();
  for (const QStringList& fields : ParseList(reply.text, "#", ",")) {
    // A record with fewer than three fields ends the list; the rows before it stay.
    if (fields.size() < kFieldCount) break;
    AddPlace(fields[kPlace], fields[kNick] + " " + fields[kPrize]);
  }
}

void WindowTournaRight::ListShares() {
  for (int bracket = 0; bracket < Payout::kBrackets; ++bracket) {
    const double rate = GetRewardRate(applyTot_, Payout::FirstPlace(bracket));
    // The rate is a fraction of the whole: 0.3 of 100000 shows 30000.
    if (rate > 0) AddPlace(Payout::Label(bracket), MyInfo::GetMoneyString(rate * totalReward_));
  }
}

void WindowTournaRight::ListFixedPrizes() {
  for (const auto& [place, prize] : Payout::FixedPrizes(manualReward_))
    AddPlace(QString::number(place), MyInfo::GetMoneyString(prize));
}

void WindowTournaRight::AddPlace(const QString& place, const QString& reward) {
  const SceneObject row = AddRow(itemPref1);
  row["Seq"].SetText(place);
  row["Reward"].SetText(reward);
}

SceneObject WindowTournaRight::AddRow(QQmlComponent* itemPref) {
  const SceneObject row = SceneObject::Instantiate(itemPref, root);
  row.SetName(QString::number(delList_.size()));
  delList_.append(row);
  return row;
}
