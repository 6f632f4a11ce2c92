/*
 * Answers the sign-up page, whose "action" field chooses between checking a login, checking names
 * and creating an account, and the pages of the adult check. Testify.aspx marks a device as
 * verified and UserTestify.aspx reports the mark, which lives in verified_devices_ and so ends
 * with the server.
 */
#include <QSet>

#include "server/server.h"

namespace server {
namespace {

constexpr Money kWelcomeMoney = 1'000'000;

// New accounts, and the adult check of the public edition.
class Registration {
 public:
  explicit Registration(Server& server) : server_(server) {
    server.pages.Add("Registeruser.aspx", std::bind_front(&Registration::Answer, this));
    server.pages.Add("UserTestify.aspx", [this](const PageRequest& request) -> PageReply {
      return verified_devices_.contains(request.Text("device_id")) ? "1" : "0";
    });
    server.pages.Add("Testify.aspx", [this](const PageRequest& request) -> PageReply {
      verified_devices_.insert(request.Text("did"));
      return "The local server checks nobody's age. This device now counts as verified.";
    });
    server.pages.Add("personalinfo/infox.html", [](const PageRequest&) -> PageReply {
      return "The local server keeps what you enter in its memory, and only until it stops.";
    });
  }

 private:
  PageReply Answer(const PageRequest& request) {
    const QString action = request.Text("action");
    const Account* same_id = server_.accounts.FindById(request.Text("id").toLower());
    const Account* same_nick = server_.accounts.FindByNick(request.Text("nick").toLower());
    // An unknown id and a wrong password both give "0".
    if (action == "checklogin") return same_id && same_id->password.Matches(request.Text("pass")) ? "1" : "0";
    if (action == "3" || action == "10") return Register(request);
    if (action != "1" && action != "2") return PageReply::Error(400);

    // Action 1 asks about the id and the nick, action 2 about the nick: a taken id with a free
    // nick gives "-1" for 1 but "1" for 2. When both are taken, either action gets "-1-2".
    if (same_id && same_nick) return "-1-2";
    if (same_nick) return "-2";
    return same_id && action == "1" ? "-1" : "1";
  }

  // A recommender code is "Default", the settings' sign-up code or a member's id.
  PageReply Register(const PageRequest& request) {
    const QString code = request.Text("codestr");
    if (request.Text("id").isEmpty() || request.Text("pass").isEmpty()) return PageReply::Error(400);
    if (code != "Default" && code != server_.settings.sign_up_code && !server_.accounts.FindById(code))
      return "3";
    Account account{.id = request.Text("id"),
                    .nick = request.Text("nick"),
                    .password = Password(request.Text("pass")),
                    .exchange_password = Password(request.Text("hpass")),
                    .money = kWelcomeMoney};
    // Only a code that is a member's id becomes the referrer; the other codes pass the check above
    // without naming anyone.
    if (server_.accounts.FindById(code)) account.referrer = code;
    // Add can still refuse the account, which the page reports as "4".
    return server_.accounts.Add(account) ? "1" : "4";
  }

  Server& server_;
  QSet<QString> verified_devices_;
};

const bool kRegistered = Server::Register<Registration>();

}  // namespace
}  // namespace server
