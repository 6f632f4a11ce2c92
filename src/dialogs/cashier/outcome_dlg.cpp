#include "dialogs/cashier/outcome_dlg.h"

#include "dialogs/cashier/money_replies.h"
#include "link/channels.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"
#include "shell/web/parse.h"

namespace {

constexpr int kExchangeUnit = 10'000;
constexpr int kDefaultHours = 3;

enum CheckCode { kTooSoon = -1, kBankMaintenance = -2 };
enum SendCode { kWrongPassword = -1, kInBuyIn = -3 };

// The opening reads send it empty.
struct Form {
  QString holder;
  qint64 amount = 0;
  QString account;
  QString bank;
  QString phone;
  QString password;
};

Page ExchangePage(bool casino, int purpose, const Form& form = {}) {
  return Page(casino ? "CasinoOutcomePage.aspx" : "OutcomPage.aspx")
      .With("userid", MyInfo::Instance()->userID)
      .With("deposit", form.holder)
      .With("outmoney", form.amount)
      .With("account", form.account)
      .With("bank", form.bank)
      .With("phone", form.phone)
      .With("pass", form.password)
      .With("read", purpose);
}

double& Balance(bool casino) { return casino ? MainSlot().casinoMoney : MainSlot().money; }

}  // namespace

QString OutcomeDlg::MD5HashFunc(const QString& str) { return AsciiMd5(str); }

// The exchange password is typed afresh for each visit, so that nobody who picks the device up later finds it
// filled in.
void OutcomeDlg::WindowOpen() {
  DialogBase::WindowOpen();
  outMoneyInput.SetText({});
  passInput.SetText({});
  StartRoutine(ReadOnOpening());
}

Routine OutcomeDlg::ReadOnOpening() {
  co_await CheckAllowed();
  co_await ReadLastAccount();
  co_await ReadNotice(kExchangeNotice, outcomeMsg);
}

Routine OutcomeDlg::CheckAllowed() {
  const Page page = ExchangePage(IsCasino(), kCheck);
  const HttpReply reply = co_await page.Post();
  if (!reply.Ok()) co_return Alert(page.Address() + " " + reply.error);

  const std::optional<int> code = ParseErrorCode(reply.text);
  if (code == kBankMaintenance) {
    Alert("<23시 30분 ~ 00시 30분> 금융공동망 점검 시간으로 환전이 불가합니다.");
    WindowClose();
  } else if (code == kTooSoon) {
    const int hours = minHour > 0 ? minHour : kDefaultHours;
    AlertWith("한 번 환전을 하신 다음 <{0}시간> 이내에는 환전이 불가능합니다.", QString::number(hours));
    WindowClose();
  } else if (code) {
    AlertRefused();
  }
}

Routine OutcomeDlg::ReadLastAccount() {
  const Page page = ExchangePage(false, kReadLast);
  const HttpReply reply = co_await page.Post();
  if (!reply.Ok()) co_return Alert(page.Address() + " " + reply.error);
  if (!reply.text.contains(',')) co_return;

  const QStringList fields = reply.text.split(',');
  bankInput.SetText(fields.value(0));
  accountInput.SetText(fields.value(1));
  depositInput.SetText(fields.value(2));
  phoneInput.SetText(fields.value(3));
}

void OutcomeDlg::PressCharge() {
  if (press) return;
  if (depositInput.Text().isEmpty()) return Alert("예금주를 입력하세요.");
  if (bankInput.Text().isEmpty()) return Alert("은행명을 입력하세요.");
  if (accountInput.Text().isEmpty()) return Alert("계좌를 입력하세요.");
  if (passInput.IsActive() && passInput.Text().isEmpty()) return Alert("비밀번호를 입력하세요.");

  const std::optional<qint64> amount = TakeAmount();
  if (!amount) return;
  if (*amount < minLimited)
    return AlertWith("최소 환전 단위는 {0}원입니다.", MyInfo::GetMoneyString(minLimited));
  if (*amount > maxLimited)
    return AlertWith("최대 환전 금액은 {0}입니다.", MyInfo::GetMoneyString(maxLimited));
  if (*amount % kExchangeUnit != 0) return Alert("환전 신청은 <만원> 단위로 가능합니다.");
  if (static_cast<double>(*amount) > Balance(IsCasino()))
    return Alert("보유금 보다 큰 금액을 신청하셨습니다.");
  StartRoutine(Send(*amount));
}

Routine OutcomeDlg::Send(qint64 amount) {
  const auto busy = press.Hold();
  const bool casino = IsCasino();
  const Form form{depositInput.Text(), amount,          accountInput.Text(), bankInput.Text(),
                  phoneInput.Text(),   passInput.Text()};
  const HttpReply reply = co_await ExchangePage(casino, kSend, form).Post();
  if (const std::optional<int> code = ParseErrorCode(reply.text)) co_return Refuse(*code);

  if (reply.Ok()) {
    Alert("환전신청이 완료됐습니다.");
    Balance(casino) -= static_cast<double>(amount);
    (casino ? casinoText : moneyText).SetText(MyInfo::GetMoneyString(Balance(casino)));
  } else {
    Alert(reply.error);
    ReadBalancesIfInDoubt(reply);
  }
  outMoneyInput.SetText({});
  passInput.SetText({});
  WindowClose();
}

void OutcomeDlg::Refuse(int code) {
  outcomButton.SetActive(true);
  switch (code) {
    case kWrongPassword:
      return Alert("환전 비밀번호가 다릅니다.");
    case kInBuyIn:
      outMoneyInput.SetText({});
      return Alert("바이인 중에는 사용할 수 없습니다.");
    default:
      return AlertRefused();
  }
}
