/*
 * Handles deposits to and withdrawals from an account's two purses, money and casino. A deposit is
 * accepted first and credited by a timer; a withdrawal takes effect at once and starts a pause
 * before the next. Both purses of an account share one Customer record, so a waiting deposit or a
 * running pause in one also holds up the other.
 */
#include "server/cashier/statement.h"

namespace server {
namespace {

constexpr Money kLargestAmount = 10'000'000;
constexpr double kApprovalSeconds = 5;
constexpr double kSecondsPerHour = 3600;
constexpr char kAccepted[] = "1";
constexpr char kChargePending[] = "-1";
constexpr char kTooSoon[] = "-1";

// The field "read" of the charge and exchange pages.
enum Purpose { kSend = 0, kReadLast = 1, kCheck = 2 };

using Purse = Money Account::*;

PageReply Notice(const PageRequest& request) {
  if (request.Number("div") == 1) {
    return "연습용 서버입니다. 실제로 입금하지 마세요.\n\n신청한 금액은 5초 뒤에 연습용 머니로 충전됩니다.";
  }
  return "연습용 서버입니다. 실제로 송금되지 않습니다.\n\n환전 비밀번호를 따로 정하지 않았다면 로그인 "
         "비밀번호를 입력하세요.";
}

// Deposits and withdrawals of play money. No bank stands behind it: a deposit approves itself.
class Bank {
 public:
  explicit Bank(Server& server) : server_(server) {
    server.pages.Add("CHMsg.aspx", Notice);
    // The purse is bound as a member pointer, so one handler serves both the money page and the
    // casino page.
    server.pages.Add("ChargePage.aspx", std::bind_front(&Bank::Charge, this, &Account::money));
    server.pages.Add("CasinoChargePage.aspx", std::bind_front(&Bank::Charge, this, &Account::casino));
    server.pages.Add("OutcomPage.aspx", std::bind_front(&Bank::Exchange, this, &Account::money));
    server.pages.Add("CasinoOutcomePage.aspx", std::bind_front(&Bank::Exchange, this, &Account::casino));
  }

 private:
  struct Customer {
    explicit Customer(Clock& clock) : approval(clock) {}

    Timer approval;
    QString depositor;
    QString bank_details;
    double next_exchange = 0;
  };

  Customer& CustomerOf(const Account& account) {
    // Makes the record on first use and finds it again later. Map entries do not move, so the
    // reference and the timer inside stay in place as customers are added.
    return customers_.try_emplace(account.id, server_.clock).first->second;
  }

  PageReply Charge(Purse purse, const PageRequest& request) {
    Account* account = server_.accounts.FindById(request.Text("userid"));
    if (!account) return kRefused;
    Customer& customer = CustomerOf(*account);
    // Asked before "read" is looked at, so while a deposit waits even a request for the last
    // depositor gets this answer.
    if (customer.approval.Running()) return kChargePending;
    if (request.Number("read") == kReadLast) {
      return request.Text("admin") == server_.settings.admin_code ? customer.depositor : kRefused;
    }

    const Money amount = request.Number("money");
    if (amount <= 0 || amount > kLargestAmount) return kRefused;
    customer.depositor = request.Text("deposit");
    // Nothing is credited until the timer ends. The account pointer is still good then, as
    // accounts keep their address, and the charge counts towards the monthly sum whichever purse
    // receives it.
    customer.approval.Start(kApprovalSeconds, [this, account, purse, amount] {
      account->*purse += amount;
      account->Charge(amount, server_.clock.Date().date());
      server_.AnnounceMoney(*account);
    });
    return kAccepted;
  }

  PageReply Exchange(Purse purse, const PageRequest& request) {
    Account* account = server_.accounts.FindById(request.Text("userid"));
    if (!account) return kRefused;
    Customer& customer = CustomerOf(*account);
    const bool too_soon = server_.clock.Now() < customer.next_exchange;
    // Reading the last bank details and checking the pause need no password and change nothing, so
    // they are answered before the tests below.
    if (request.Number("read") == kReadLast) return customer.bank_details;
    if (request.Number("read") == kCheck) return too_soon ? kTooSoon : kAccepted;

    if (!account->ExchangePassword().Matches(request.Text("pass"))) return kWrongExchangePassword;
    if (IsInBuyIn(server_, *account)) return kInBuyIn;
    const Money amount = request.Number("outmoney");
    // The pause is tested again here, since a client may send the withdrawal without a check
    // before it.
    if (too_soon || amount <= 0 || amount > account->*purse) return kRefused;

    // Not announced: the client lowers its own balance, and would take the amount off a second time.
    account->*purse -= amount;
    account->withdrawn += amount;
    // Only a withdrawal that went through starts the pause. With 2 hours set, one made at second
    // 100 allows the next from second 7300.
    customer.next_exchange = server_.clock.Now() + server_.settings.exchange_pause_hours * kSecondsPerHour;
    QStringList details = {request.Text("bank"), request.Text("account"), request.Text("deposit"),
                           request.Text("phone")};
    // Commas inside a field become spaces, so the joined text always splits into four fields:
    // "12,34" is kept as "12 34".
    customer.bank_details = details.replaceInStrings(",", " ").join(',');
    return kAccepted;
  }

  Server& server_;
  std::map<QString, Customer> customers_;
};

const bool kRegistered = Server::Register<Bank>();

}  // namespace
}  // namespace server
