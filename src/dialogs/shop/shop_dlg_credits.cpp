// ShopDlg: having the back end credit the store's purchases.

#include "dialogs/cashier/money_replies.h"
#include "dialogs/shop/shop_dlg.h"
#include "shell/language/multi_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

namespace {

using State = CreditRecord::State;

// The pause between tries of a request that never left the device.
constexpr double kRetrySeconds = 5;
constexpr int kCreditAction = 1;

const QString kHeldText = "구매한 상품의 지급을 확인하지 못했습니다.\n구매는 보류 중입니다.";
const QString kWaitingText = "서버에 연결되면 구매한 상품이 자동으로 지급됩니다.";

void AlertTransportError(const QString& error, const QString& consequence) {
  AlertWith("InappLog Error:{0}", error + "\n" + Translate(consequence));
}

}  // namespace

QString ShopDlg::MD5HashFunc(const QString& str) { return AsciiMd5(str); }

void ShopDlg::CompletedBuyGold(const QString& pid, const QString& ptoken, const QString& /*receipt*/,
                               int what) {
  // Without a token the purchase could not be told from its next report, and would be credited each time. The
  // store keeps it uncompleted.
  if (ptoken.isEmpty()) {
    Log::Warning("A purchase of " + pid + " came without a token");
    return Alert(kHeldText);
  }
  const Credit credit{ptoken, CreditRecord(ptoken), pid, what};
  // Another user's purchase is left for them. The queue and the held list are searched because the
  // store may report a purchase again while its credit is pending.
  if (credit.record.IsAnotherUsers() || queue_.contains(credit) || held_.contains(credit)) return;

  switch (credit.record.GetState()) {
    case State::New:
    case State::Unsent:
      // No request has left for either state, so asking now cannot credit the purchase twice.
      return Enqueue(credit);
    case State::InDoubt:
      // An earlier request may have been honoured, so this one waits for PressRetryHeld.
      Hold(credit);
      return Alert(kHeldText);
    case State::Credited:
      return;
  }
}

void ShopDlg::PressRetryHeld() {
  if (!AcceptsPress() || held_.isEmpty()) return;
  Confirm("구매 내역에 없는 경우에만 다시 요청하세요.\n지급을 다시 요청할까요?", this, [this] {
    set_heldCount(0);
    // The list is emptied before anything is queued, because a credit that ends in doubt again is
    // put back into it by Hold.
    for (const Credit& credit : std::exchange(held_, {})) Enqueue(credit);
  });
}

void ShopDlg::Enqueue(const Credit& credit) {
  // Takes a retried credit out of doubt too, so if the run ends before its request, the next
  // report queues it without asking.
  credit.record.SetState(State::Unsent);
  queue_.append(credit);
  // One routine works off the whole queue; if it is already running, it reaches the new credit by
  // itself.
  if (!crediting_.IsRunning()) crediting_ = StartRoutine(WorkOffQueue());
}

void ShopDlg::Hold(const Credit& credit) {
  held_.append(credit);
  set_heldCount(static_cast<int>(held_.size()));
}

Routine ShopDlg::WorkOffQueue() {
  while (!queue_.isEmpty()) {
    // The entry stays in the queue until it is dealt with, so that CompletedBuyGold recognises a
    // repeated report. The copy is unaffected by credits appended during the waits.
    const Credit credit = queue_.first();
    bool sent = co_await IInAppMoneyAndLogs(credit, true);
    // Repeats only while the request has not left, and later credits wait behind it.
    while (!sent) {
      co_await Wait(kRetrySeconds);
      sent = co_await IInAppMoneyAndLogs(credit, false);
    }
    queue_.removeFirst();
  }
}

Task<bool> ShopDlg::IInAppMoneyAndLogs(Credit credit, bool firstTry) {
  // Held for the request alone: it is released on return, so the shop is usable during the pause
  // between tries.
  const auto busy = press.Hold();
  const MyInfo& me = *MyInfo::Instance();
  const Page page = Page("InappLog.aspx")
                        .With("user_id", me.userID)
                        .With("user_nick", me.userNick)
                        .With("type", credit.what)
                        .With("pid", credit.pid)
                        .With("action", kCreditAction)
                        .With("hash", MD5HashFunc(creditPrefix + me.userID));

  // Written first, because the scene or the run may end before the reply comes.
  credit.record.SetState(State::InDoubt);
  const HttpReply reply = co_await page.Get();

  if (!reply.mayHaveArrived) {
    // Nothing reached the back end, so the doubt is withdrawn and WorkOffQueue may try again. Only
    // the first try alerts, or the user would see one every five seconds.
    credit.record.SetState(State::Unsent);
    if (firstTry) AlertTransportError(reply.error, kWaitingText);
  } else if (const std::optional<double> money = ParseBalance(reply.text)) {
    // Recorded before `credited` is emitted, because PurchaseStore reads this record to decide
    // whether to complete the purchase.
    credit.record.SetState(State::Credited);
    SetMoney(*money, moneyText);
    AlertWith("{0}coin 구매 완료", MyInfo::GetMoneyString(*money));
    emit credited(credit.token);
  } else if (reply.Ok()) {
    // The reply holds no balance, so it proves nothing; the record stays in doubt and the request
    // is not repeated.
    Hold(credit);
    Alert(kHeldText);
  } else {
    Hold(credit);
    AlertTransportError(reply.error, kHeldText);
    // The credit may have gone through although its reply was lost, so the balance shown could be
    // out of date.
    ReadBalancesAgain();
  }
  // True for held credits as well, which lets the queue move on to the next one.
  co_return reply.mayHaveArrived;
}
