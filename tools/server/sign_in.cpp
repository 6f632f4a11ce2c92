/*
 * Answers two start-up pages and signs clients in. `Login` finds the account, lets `Judge` decide
 * and, on success, ties the account to the session, which opens the handlers for signed-in clients
 * to it. Login itself is open to anybody, since a session has no account before it.
 */
#include "server/packed_text.h"
#include "server/server.h"

namespace server {
namespace {

enum LoginResult : short { kSuspended = -3, kWrongCredentials = -2, kAlreadySignedIn = -1, kSignedIn = 1 };

// The start-up pages and the login.
class SignIn {
 public:
  explicit SignIn(Server& server) : server_(server) {
    server.pages.Add("GetUserIP.aspx", [](const PageRequest&) { return "127.0.0.1"; });
    server.pages.Add("Version.aspx", [&server](const PageRequest&) { return server.settings.version + ","; });
    server.On(PT_USER_LOGIN_REQ, std::bind_front(&SignIn::Login, this), Server::Access::kAnybody);
  }

 private:
  LoginResult Judge(const Session& session, const Account* account, const QString& password) const {
    // An unknown id and a wrong password get the same answer, and a suspension is told only to
    // those who know the password.
    if (!account || !account->password.Matches(password)) return kWrongCredentials;
    if (account->suspended) return kSuspended;
    const Session* holder = server_.SessionOf(*account);
    // The same session may sign in again, but not while it is in a room.
    if (session.room || (holder && holder != &session)) return kAlreadySignedIn;
    return kSignedIn;
  }

  void Login(Session& session, const Packet& packet) {
    const auto request = READ_PT_USER_LOGIN_REQ(packet);
    Account* account = server_.accounts.FindById(request.user_id);
    const LoginResult result = Judge(session, account, request.user_pass);
    if (result != kSignedIn) return session.Send(S_PT_USER_LOGIN_ANS{.result = result}.ToText());

    session.account = account;
    // The client reads these by position: the four zeros keep the grade in ninth place.
    const QString data =
        Fields(',', {account->casino, account->saved, account->nation,
                     account->ChargedInMonthOf(server_.clock.Date().date()), 0, 0, 0, 0, account->grade});
    session.Send(WRITE_PT_USER_LOGIN_ANS(result, account->id, account->nick, account->money, account->manager,
                                         account->nation, account->avatar, data, {}));
  }

  Server& server_;
};

const bool kRegistered = Server::Register<SignIn>();

}  // namespace
}  // namespace server
