/*
 * Converts between money and saved points and lists past conversions. A press is checked against
 * the balance in MainSlot() and sent by SendChangeHttp, which holds `press` and waits until
 * SetResult stops it or the time runs out. SetResult takes the new balances, refreshes the labels
 * and reloads the log. WriteMoney asks a page instead, but ends in the same SetResult.
 * `cmdAction_` carries the direction from the request to the answer, and `press` keeps a second
 * request from changing it in between.
 */
#include "dialogs/cashier/point_change.h"

#include "dialogs/cashier/money_replies.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

namespace {

constexpr int kSmallestConversion = 100;
// The relay's word for a call that failed on its way.
const QString kFailed = "Error";

// kLogFields comes last and so equals the number of fields, 3, which LoadRows requires of a
// record.
enum LogField { kPoints, kMoney, kDate, kLogFields };

}  // namespace

void PointChange::WindowOpen() {
  DialogBase::WindowOpen();
  CopyHeader();
  StartRoutine(GoPointLog());
}

void PointChange::CopyHeader() const {
  moneyText.SetText(mainMoneyText.Text());
  saveText.SetText(mainSaveText.Text());
}

void PointChange::PressChange(const QString& action) {
  if (press) return Alert("잠시 기다려 주세요.");
  if (action == "m2p") CheckInput(action, m2pInput, MainSlot().money);
  if (action == "p2m") CheckInput(action, p2mInput, MainSlot().saveMoney);
}

void PointChange::CheckInput(const QString& action, const SceneObject& input, double limit) {
  const std::optional<int> amount = ParseInt(input.Text());
  if (!amount) {
    Log::Info("Not an amount: " + input.Text());
    return Alert("입력오류입니다.\n다시 시도해 주세요.");
  }
  if (*amount < kSmallestConversion) return Alert("전환 금액이 너무 작습니다.");
  if (*amount > limit) return Alert("전환금이 너무 큽니다.다시 시도해 주세요.");

  cmdAction_ = action;
  waiting_ = StartRoutine(SendChangeHttp(*amount));
  input.SetText({});
}

Routine PointChange::SendChangeHttp(int point) {
  const auto busy = press.Hold();
  const QString user = Http::Escape(MyInfo::Instance()->userID);
  const QString query =
      QString("user_id=%1&point=%2&action=%3").arg(user, QString::number(point), cmdAction_);
  SendMain(WRITE_PT_HTTP_REQ(kCommand, query));

  // The answer stops this routine.
  co_await Wait(Http::kTimeOutSeconds);
  // Reached only when no answer came in time. The conversion may still have happened, so the user
  // is told to check the balance, and the balances are read again.
  Alert("전환 결과를 받지 못했습니다.\n잔액을 확인해 주세요.");
  ReadBalancesAgain();
}

void PointChange::WriteMoney(const QString& action, int point) {
  if (press) return;
  cmdAction_ = action;
  StartRoutine(ChangeByPage(point));
}

Routine PointChange::ChangeByPage(int point) {
  const auto busy = press.Hold();
  Page page("ChagePointMoney.aspx");
  page.With("user_id", MyInfo::Instance()->userID).With("point", point).With("action", cmdAction_);
  const HttpReply reply = co_await page.Get();
  SetResult(reply.Ok() ? reply.text : kFailed);
}

void PointChange::SetResult(const QString& str) {
  // Ends the wait on every path, errors included; otherwise `press` would stay held and the
  // time-out message would follow.
  waiting_.Stop();
  if (str == kFailed) return Alert("전환중 에러가 발생했습니다.다시 시도해 주세요");
  if (str == "-1") return Alert("전환중 에러가 발생했습니다.");

  // An answer of "5000,300" means 5000 money and 300 points. If either part cannot be read, no
  // balance is touched.
  const std::optional<double> money = ParseBalance(str.section(',', 0, 0));
  const std::optional<double> points = ParseBalance(str.section(',', 1, 1));
  if (!money || !points) return AlertRefused();

  SetMoney(*money, mainMoneyText);
  // Both "m2p" and "p2m" contain a p, so the points are updated in either direction.
  if (cmdAction_.contains('p')) {
    MainSlot().saveMoney = *points;
    mainSaveText.SetText(MyInfo::GetMoneyString(*points));
  }
  CopyHeader();
  Alert("전환이 성공적으로 끝났습니다.");
  StartRoutine(GoPointLog());
}

// A load also ends the wait for an answer, but only for a conversion that is older than the load.
Routine PointChange::GoPointLog() {
  const RoutineHandle olderWait = waiting_;
  const Page page = Page("ChangePointLog.aspx").With("userid", MyInfo::Instance()->userID);
  const RoutineHandle load = LoadRows(page, ",", kLogFields);
  co_await load;
  olderWait.Stop();
}

void PointChange::SetData(const SceneObject& row, const QStringList& fields) const {
  row["SMoney"].SetText(MoneyField(fields[kPoints]));
  row["GMoney"].SetText(MoneyField(fields[kMoney]));
  row["Date"].SetText(fields[kDate]);
}
