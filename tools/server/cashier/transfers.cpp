/*
 * Moves money between an account's purse and its savings, and from one account to another.
 * Conversions come in by two ways, a packet of a signed-in session and a web page, and both end in
 * Convert, so the same limits and the same log apply. Gifts come by a page of their own and pass a
 * row of checks, each with its own place in the order, before any money moves. Each kind of
 * transfer keeps its own Statement, which a log page reads back.
 */
#include <QUrlQuery>

#include "server/cashier/statement.h"

namespace server {
namespace {

constexpr char kConversionCommand[] = "ChangePointMoney";
constexpr char kNotConverted[] = "-1";
constexpr char kNoSuchRecipient[] = "-2";

// Conversions between money and saved points, and gifts between accounts.
class Transfers {
 public:
  explicit Transfers(Server& server) : server_(server) {
    server.On(PT_HTTP_REQ, std::bind_front(&Transfers::Relay, this));
    server.pages.Add("ChagePointMoney.aspx", [this](const PageRequest& request) -> PageReply {
      Account* account = server_.accounts.FindById(request.Text("user_id"));
      return account ? Convert(*account, request.Text("action"), request.Number("point")) : kNotConverted;
    });
    server.pages.Add("ChangePointLog.aspx", std::bind_front(&Statement::Read, &conversions_));
    server.pages.Add("GiftTo.aspx", std::bind_front(&Transfers::Gift, this));
    server.pages.Add("GiftToLog.aspx", std::bind_front(&Statement::Read, &gifts_));
  }

 private:
  // Converts for the account that is signed in, whatever user the query names.
  void Relay(Session& session, const Packet& packet) {
    const auto request = READ_PT_HTTP_REQ(packet);
    if (request.cmd != kConversionCommand) return;
    const QUrlQuery query(request.parm);
    // Text that is not a number becomes 0, which Convert refuses.
    const Money amount = query.queryItemValue("point").toLongLong();
    session.Send(
        WRITE_PT_HTTP_ANS(request.cmd, Convert(*session.account, query.queryItemValue("action"), amount)));
  }

  // Picks source and target by reference, so one piece of code serves both directions. With 500
  // money and 200 saved, "m2p" of 300 leaves 200 and 500, and the sum of the two stays the same.
  QString Convert(Account& account, const QString& action, Money amount) {
    const bool to_points = action == "m2p";
    Money& source = to_points ? account.money : account.saved;
    Money& target = to_points ? account.saved : account.money;
    // An action other than the two known ones has already picked a direction above, so it has to
    // be refused here, before the balances change.
    if ((!to_points && action != "p2m") || amount <= 0 || amount > source) return kNotConverted;

    source -= amount;
    target += amount;
    // The log holds both changes with their signs: 300 from money to points is written as 300 and
    // -300, the way back as -300 and 300.
    const Money points_gained = to_points ? amount : -amount;
    conversions_.Add(account, {points_gained, -points_gained, StatementDate(server_)});
    return Fields(',', {account.money, account.saved});
  }

  // The order of the checks decides which code the client sees: a wrong password is reported
  // before an unknown recipient, and both before a buy-in.
  PageReply Gift(const PageRequest& request) {
    Account* sender = server_.accounts.FindById(request.Text("from_user"));
    Account* recipient = server_.accounts.FindById(request.Text("to_user"));
    const Money amount = request.Number("money");
    if (!sender || request.Text("admin") != server_.settings.admin_code) return kRefused;
    if (!sender->ExchangePassword().Matches(request.Text("pass"))) return kWrongExchangePassword;
    if (!recipient) return kNoSuchRecipient;
    if (IsInBuyIn(server_, *sender)) return kInBuyIn;
    // Pay stands last because it takes the money; a gift to oneself or of nothing stops before it.
    // Nothing after this line can refuse, so a paid gift reaches its recipient.
    if (recipient == sender || amount <= 0 || !sender->Pay(amount)) return kRefused;

    recipient->money += amount;
    server_.AnnounceMoney(*recipient);
    const QString date = StatementDate(server_);
    // Both sides get the same record but for the mark, "S" for the sender and "R" for the
    // recipient.
    gifts_.Add(*sender, {sender->id, recipient->id, amount, "S", date, "선물"});
    gifts_.Add(*recipient, {sender->id, recipient->id, amount, "R", date, "선물"});
    return QString::number(sender->money);
  }

  Server& server_;
  Statement conversions_{','};
  Statement gifts_{','};
};

const bool kRegistered = Server::Register<Transfers>();

}  // namespace
}  // namespace server
