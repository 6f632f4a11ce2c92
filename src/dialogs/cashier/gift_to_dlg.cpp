#include "dialogs/cashier/gift_to_dlg.h"

#include "dialogs/cashier/money_replies.h"
#include "link/channels.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_setting.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"
#include "shell/web/www_located.h"

namespace {

constexpr int kSmallestGift = 1'000;
constexpr int kLargestGift = 10'000'000;
// Gives the back end time to write its log.
constexpr double kLogDelaySeconds = 1;

enum GiftCode { kWrongPassword = -1, kNoSuchRecipient = -2, kInBuyIn = -3 };
enum LogField { kSender, kRecipient, kAmount, kDirection, kDate, kKind, kLogFields };

void Refuse(const QString& reply) {
  switch (ParseErrorCode(reply).value_or(0)) {
    case kWrongPassword:
      return Alert("환전 비밀번호가 다릅니다.");
    case kNoSuchRecipient:
      return Alert("선물을 받을 아이디가 존재하지 않습니다.");
    case kInBuyIn:
      return Alert("바이인 중에는 사용할 수 없습니다.");
    default:
      return AlertRefused();
  }
}

QString KindText(QString kind) {
  if (WWWLocated::language == "kor") return kind;
  // In this order: "머니회수" holds "회수".
  return kind.replace("바이인", "Buyin")
      .replace("첫충전", "F.Charge")
      .replace("매충전", "C.Charge")
      .replace("머니회수", "Retrieve")
      .replace("보너스", "Bonus")
      .replace("회수", "Авах");
}

}  // namespace

void GiftToDlg::WindowOpen(GameSlot* gameslot) {
  gameSlot_ = gameslot;
  DialogBase::WindowOpen();
  // As in the exchange dialog, the password does not outlast a visit.
  passInput.SetText({});
  ShowMoney();
  GoGiftLog();
}

GameSlot& GiftToDlg::Slot() const { return gameSlot_ ? *gameSlot_ : MainSlot(); }

void GiftToDlg::ShowMoney() const { myMoneyText.SetText(MyInfo::GetMoneyString(Slot().money)); }

void GiftToDlg::PressApply() {
  if (press) return;
  asked_.reset();
  const std::optional<int> amount = ParseInt(moneyInput.Text());
  if (!amount) return Alert("금액은 숫자만 가능합니다.");
  if (*amount < kSmallestGift) return Alert("선물은 1000원이상 입니다.");
  if (*amount > kLargestGift) return Alert("선물은 천만원이하 입니다.");
  if (*amount > Slot().money) return Alert("보유금보다 선물 금액이 큽니다.");
  if (toUserIdInput.Text() == MyInfo::Instance()->userID) return Alert("자기 자신한테는 선물 불가합니다.");

  asked_ = Gift{toUserIdInput.Text(), *amount, passInput.Text()};
  Confirm("정말로 선물 합니까?", this, [this] { Apply(); });
}

void GiftToDlg::Apply() {
  if (const std::optional<Gift> gift = std::exchange(asked_, {})) StartRoutine(Send(*gift));
}

Routine GiftToDlg::Send(Gift gift) {
  const auto busy = press.Hold();
  const Page page = Page("GiftTo.aspx")
                        .With("from_user", MyInfo::Instance()->userID)
                        .With("to_user", gift.recipient)
                        .With("money", gift.amount)
                        .With("pass", gift.password)
                        .With("admin", GameSetting::Instance()->adminCode);
  const HttpReply reply = co_await page.Get();
  if (!reply.Ok()) {
    Log::Warning("The gift request failed: " + reply.error);
    co_return ReadBalancesIfInDoubt(reply);
  }
  const std::optional<double> balance = ParseBalance(reply.text);
  if (!balance) co_return Refuse(reply.text);

  Alert("선물을 전달했습니다.");
  Slot().money = *balance;
  ShowMoney();
  toUserIdInput.SetText({});
  moneyInput.SetText({});
  passInput.SetText({});
  co_await Wait(kLogDelaySeconds);
  GoGiftLog();
}

void GiftToDlg::GoGiftLog() {
  const MyInfo& me = *MyInfo::Instance();
  LoadRows(Page("GiftToLog.aspx").With("userid", me.userID).With("username", me.userNick), ",", kLogFields);
}

void GiftToDlg::SetData(const SceneObject& row, const QStringList& fields) const {
  const bool sent = fields[kDirection] == "S";
  const QString amount = MoneyField(fields[kAmount]);
  row["Date"].SetText(QString(fields[kDate]).replace("오전", "AM").replace("오후", "PM"));
  row["UserID"].SetText(fields[sent ? kRecipient : kSender]);
  row["SMoney"].SetText(sent ? amount : QString());
  row["GMoney"].SetText(sent ? QString() : amount);
  row["Log"].SetText(KindText(fields[kKind]));
}
