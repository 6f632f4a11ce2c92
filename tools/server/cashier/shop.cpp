/*
 * Answers three cashier pages: one counts and pays out free coins, one credits a store purchase,
 * and one lists the receipts that purchases leave. A purchase passes its checks on account,
 * product and digest before anything changes; then money, charge and receipt follow in one go. The
 * coin counts and the receipts are held in the Shop object alone, while the money goes to the
 * accounts of the server.
 */
#include <QCryptographicHash>

#include "server/cashier/statement.h"

namespace server {
namespace {

constexpr int kFreeCoinsPerDay = 5;
constexpr Money kFreeCoinReward = 10'000;
constexpr char kUsedUp[] = "-1";

struct Product {
  const char* id;
  const char* name;
  Money money;
  Money price;
};

// By product index. Nothing on this server asks for a ticket, so one leaves only its receipt.
constexpr std::array<Product, 8> kProducts = {{
    {"gold_1", "100,000 골드", 100'000, 1'100},
    {"gold_2", "550,000 골드", 550'000, 5'500},
    {"gold_3", "1,200,000 골드", 1'200'000, 11'000},
    {"gold_4", "3,900,000 골드", 3'900'000, 33'000},
    {"gold_5", "7,000,000 골드", 7'000'000, 55'000},
    {"gold_6", "15,000,000 골드", 15'000'000, 110'000},
    {"ticket_1", "티켓 1장", 0, 3'300},
    {"ticket_2", "티켓 5장", 0, 14'000},
}};

// Free coins, the credit of store purchases, and their receipts.
class Shop {
 public:
  explicit Shop(Server& server) : server_(server) {
    server.pages.Add("Secret/FreeCharge.aspx", std::bind_front(&Shop::FreeCoins, this));
    server.pages.Add("InappLog.aspx", std::bind_front(&Shop::Credit, this));
    server.pages.Add("MyReceiptLogs.aspx", std::bind_front(&Statement::Read, &receipts_));
  }

 private:
  PageReply FreeCoins(const PageRequest& request) {
    std::deque<Account>& accounts = server_.accounts.All();
    const auto account = std::ranges::find(accounts, request.Text("id"),
                                           [](const Account& each) { return each.id.toLower(); });
    if (account == accounts.end()) return kRefused;

    // A missing pair starts at 0, so the first request on a new date opens a new count and nothing
    // has to reset the old one. The reference lets the payment below raise the stored count.
    int& taken = coins_taken_[{account->id, server_.clock.Date().date()}];
    if (request.Text("action") != "add") return QString::number(taken);
    // The fifth coin of a day finds 4 here and is paid; the sixth request finds 5 and is turned
    // away.
    if (taken >= kFreeCoinsPerDay) return kUsedUp;
    account->money += kFreeCoinReward;
    return Fields('^', {++taken, kFreeCoinReward, account->money});
  }

  PageReply Credit(const PageRequest& request) {
    Account* account = server_.accounts.FindById(request.Text("user_id"));
    const qint64 index = request.Number("type", -1);
    // The default index of -1 fails this test too, and the range check keeps at() from throwing.
    if (!account || index < 0 || index >= std::ssize(kProducts)) return kRefused;
    const Product& product = kProducts.at(index);
    // The product id has to agree with the index: type 2 goes with gold_3 and no other.
    if (request.Text("pid") != product.id || request.Text("hash") != Digest(*account)) return kRefused;

    account->money += product.money;
    account->Charge(product.price, server_.clock.Date().date());
    receipts_.Add(*account, {StatementDate(server_), "구매", product.name, product.price});
    return QString::number(account->money);
  }

  // Hashes the prefix followed by the stored account id. toHex() writes lower-case digits and the
  // comparison in Credit is exact, so a digest in upper case does not match.
  QString Digest(const Account& account) const {
    const QByteArray text = (server_.settings.credit_prefix + account.id).toLatin1();
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
  }

  Server& server_;
  std::map<std::pair<QString, QDate>, int> coins_taken_;
  Statement receipts_{'^'};
};

const bool kRegistered = Server::Register<Shop>();

}  // namespace
}  // namespace server
