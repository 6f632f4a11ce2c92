/*
 * Serves one page with two answers: type 1 gives the money of a referred player looked up by nick,
 * any other type the nicks of those whose referrer is the given id.
 */
#include "server/server.h"

namespace server {
namespace {

// The players whom an account has brought in, and their money.
class Referrals {
 public:
  explicit Referrals(Server& server) : accounts_(server.accounts) {
    server.pages.Add("MyChildrenInfo.aspx", [this](const PageRequest& request) {
      constexpr int kMoneyType = 1;
      const QString user = request.Text("user_id");
      return request.Number("type") == kMoneyType ? MoneyOf(user) : ReferredBy(user);
    });
  }

 private:
  QString ReferredBy(const QString& id) const {
    QString names;
    for (const Account& account : accounts_.All()) {
      // Accounts without a referrer hold an empty one, so an empty id would match them all.
      if (!id.isEmpty() && account.referrer == id) names += account.nick + ',';
    }
    return names;
  }

  QString MoneyOf(const QString& nick) const {
    const Account* account = accounts_.FindByNick(nick);
    return account && !account->referrer.isEmpty() ? QString::number(account->money) : "-1";
  }

  Accounts& accounts_;
};

const bool kRegistered = Server::Register<Referrals>();

}  // namespace
}  // namespace server
