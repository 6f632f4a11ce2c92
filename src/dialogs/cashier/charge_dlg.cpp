#include "dialogs/cashier/charge_dlg.h"

#include "dialogs/cashier/money_replies.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/game_setting.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"
#include "shell/web/page.h"
#include "shell/web/parse.h"

namespace {

constexpr qint64 kLargestCharge = 10'000'000;
constexpr int kAlreadyPending = -1;

Page ChargePage(bool casino, const QString& depositor, qint64 amount) {
  return Page(casino ? "CasinoChargePage.aspx" : "ChargePage.aspx")
      .With("userid", MyInfo::Instance()->userID)
      .With("deposit", depositor)
      .With("money", amount);
}

}  // namespace

void ChargeDlg::WindowOpen() {
  DialogBase::WindowOpen();
  moneyInput.SetText({});
  StartRoutine(ReadOnOpening());
}

Routine ChargeDlg::ReadOnOpening() {
  Page page = ChargePage(false, {}, 0);
  const HttpReply reply =
      co_await page.With("admin", GameSetting::Instance()->adminCode).With("read", kReadLast).Post();
  const std::optional<int> code = ParseErrorCode(reply.text);
  if (code == kAlreadyPending) {
    Alert("이미 충전 신청이 있습니다.");
    WindowClose();
    co_return;
  }

  if (!reply.Ok()) {
    Alert(reply.error);
  } else if (code) {
    AlertRefused();
  } else {
    depositInput.SetText(reply.text);
  }
  co_await ReadNotice(kChargeNotice, chargeMsg);
}

void ChargeDlg::PressCharge() {
  if (press) return;
  if (depositInput.Text().isEmpty()) return Alert("예금주를 입력하세요.");
  const std::optional<qint64> amount = TakeAmount();
  if (!amount) return;
  if (static_cast<double>(*amount) < minimumCharge) return Alert("최소 충전 단위는 만원입니다.");
  if (*amount > kLargestCharge) return Alert("최대 충전 금액은 천만원입니다.");
  if (!LimitsAdmitCharge(*amount)) return;
  StartRoutine(Send(depositInput.Text(), *amount));
}

Routine ChargeDlg::Send(QString depositor, qint64 amount) {
  const auto busy = press.Hold();
  // Counted before it leaves, so that neither a lost answer nor the end of the run lets the month pass its
  // limit.
  const QString counted = ChargeLedger::CountCharge(amount);
  const HttpReply reply = co_await ChargePage(IsCasino(), depositor, amount).With("read", kSend).Post();
  const bool refused = reply.Ok() && ParseErrorCode(reply.text);
  if (refused || !reply.mayHaveArrived) ChargeLedger::Remove(counted);
  if (!reply.Ok()) {
    Alert(reply.error);
  } else if (refused) {
    AlertRefused();
  } else {
    Alert("충전신청이 완료됐습니다.");
  }
  WindowClose();
}
