/*
 * Shows one of four ranking lists at a time, chosen by tab. Load switches the panels, empties the
 * shared row pool and starts CreateList, which sends the query built by Request and fills the
 * rows. The pagers and the tab button work through callbacks set in SetUp, which store the new
 * page or list before they load, because Request and CreateList read those members. All lists
 * share `load_`, so a reply for a list that was left cannot fill the next one.
 */
#include "dialogs/records/hall_of_fame_dlg.h"

#include "dialogs/records/record_rows.h"
#include "dialogs/records/tour_ranking_dlg.h"
#include "shell/state/my_info.h"

namespace {

constexpr int kMonthlyRowsPerPage = 11;
constexpr int kYearOptions = 4;
constexpr int kMonths = 12;

void OfferNumbers(const SceneObject& dropDown, int first, int count, int selected) {
  QStringList options;
  for (int i = 0; i < count; ++i) options.append(QString::number(first + i));
  dropDown.Set("options", options);
  // The index is the value's distance from the first option: for May, 5 - 1 gives 4. The years
  // start one before the current, whose index is thus 1.
  dropDown.Set("currentIndex", selected - first);
}

void FillRankRow(const SceneObject& row, const QStringList& record) {
  row["Text_No"].SetText(record[0]);
  row["Text_Price"].SetText(AmountText(record.value(1)));
  row["Text_Name"].SetText(record.value(2));
  SetRankingMark(row, record[0]);
}

}  // namespace

void HallOfFameDlg::SetUp() {
  if (monthRoot) FillDropDowns();
  Load(kWinners);

  pager->pageCallBack = [this](int n) {
    page = n;
    LoadChosenList();
  };
  tabButton->pressCallBack = [this](int n) {
    if (n >= kListCount) return;
    what = static_cast<List>(n);
    LoadChosenList();
  };
  // Calls Load directly, since LoadChosenList would set the monthly page back to 0.
  monthPager->pageCallBack = [this](int n) {
    monthPricePage = n;
    Load(kMonthly);
  };
}

void HallOfFameDlg::FillDropDowns() const {
  const QDate today = Clock::LocalTime().date();
  OfferNumbers(monthPage["DropdownYear"], today.year() - 1, kYearOptions, today.year());
  OfferNumbers(monthPage["DropdownMonth"], 1, kMonths, today.month());
}

// Opening returns to the winners. Their list is read again only when another list was left on the screen,
// which would otherwise show under the winners' tab and page buttons.
void HallOfFameDlg::WindowOpen() {
  if (IsOpen()) return;
  DialogBase::WindowOpen();
  if (std::exchange(what, kWinners) != kWinners) Load(kWinners);
  monthPage.SetActive(false);
}

HallOfFameDlg::Look HallOfFameDlg::LookOf(List list) const {
  const std::array<Look, kListCount> looks{{
      {winnerRoot, winnerItemPref},
      {tPrizeRoot, tPrizeItemPref},
      {tWinsRoot, tWinsItemPref},
      {monthRoot, monthItemPref},
  }};
  return looks.at(list);
}

void HallOfFameDlg::LoadChosenList() {
  if (what == kMonthly) {
    monthPricePage = 0;
    monthPager->SetPage(0);
  }
  Load(what);
}

void HallOfFameDlg::Load(List list) {
  for (const List each : {kWinners, kTotalPrize, kTotalWins, kMonthly})
    LookOf(each).panel.SetActive(each == list);
  monthPage.SetActive(list == kMonthly);
  tabButton->SetSelect(list, false);
  objs.Clear();
  // A list whose panel the scene lacks is not requested; its tab is still marked and the rows are
  // cleared.
  if (LookOf(list).panel) load_.Start(this, CreateList(list));
}

Page HallOfFameDlg::Request(List list) const {
  Page request("TournaHallOfFame.aspx");
  request.With("what", list);
  // `page` counts from 0 and the request from 1, so the third page, 2, is asked for as 3.
  if (list == kWinners) return request.With("page", page + 1);
  if (list != kMonthly) return request.With("page", page + 1).With("username", MyInfo::Instance()->userNick);
  return request.With("page", 0)
      .With("username", QString())
      .With("year", monthPage["DropdownYear"].Text())
      .With("month", monthPage["DropdownMonth"].Text());
}

Routine HallOfFameDlg::CreateList(List list) {
  const HttpReply reply = co_await Request(list).Get();
  if (!reply.Ok()) co_return Log::Info("Hall of fame: " + reply.error);
  if (list == kTotalPrize) Log::Info(reply.text);

  // Only the text before the first "#" holds records. For the monthly list, page 2 then keeps
  // records 22 to 32, and a page past the end keeps none.
  QList<QStringList> records = ParseList(reply.text.section('#', 0, 0), ":", ",");
  // The monthly ranking arrives whole.
  if (list == kMonthly) records = records.mid(monthPricePage * kMonthlyRowsPerPage, kMonthlyRowsPerPage);

  const Look look = LookOf(list);
  objs.Show(look.itemPref, look.panel["Rect/Root"], records.size(), [&](const SceneObject& row, int i) {
    if (list == kWinners) return FillWinnerRow(row, records[i]);
    FillRankRow(row, records[i]);
  });
}

void HallOfFameDlg::FillWinnerRow(const SceneObject& row, const QStringList& record) {
  row["Text_Seq"].SetText(record[0]);
  row["Text_Name"].SetText(record.value(1));
  row["Text_Price"].SetText(AmountText(record.value(2)));
  row["Button"].OnClick(this, [this, row] { PressWinRanking(row); });
}

// The number comes back from the row's own text, so "Text_Seq" must hold it unformatted.
void HallOfFameDlg::PressWinRanking(const SceneObject& row) const {
  if (auto* ranking = FindComponent<TourRankingDlg>()) ranking->WindowOpen(row["Text_Seq"].Text());
}
