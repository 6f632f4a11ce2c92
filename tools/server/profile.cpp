#include <QRegularExpression>

#include "server/packed_text.h"
#include "server/room.h"
#include "server/server.h"

namespace server {
namespace {

constexpr short kNoticeBar = 0;

void SendMoney(Session& session, const Packet&) {
  const Account& account = *session.account;
  session.Send(WRITE_PT_DB_USER_READ_MONEY(account.id, account.money, account.saved, account.casino));
}

void SendRecord(Session& session, const Packet& packet) {
  const Account& account = *session.account;
  const QString figures = Fields(',', {account.wins, account.losses, account.Hands()});
  session.Send(
      WRITE_PT_ANS_USER_REINFO(account.wins, account.losses, READ_PT_REQ_USER_REINFO(packet).flag, figures));
}

// Nothing outlives the server, so every visit is the first day of a run.
void SendAttendance(Session& session, const Packet&) { session.Send(WRITE_PT_DAILY_PRESENT(1)); }

// The local tables put nothing aside for a jackpot.
void SendJackpot(Session& session, const Packet&) { session.Send(WRITE_PT_JACKPOT(0, 0)); }

void ChangeAvatar(Session& session, const Packet& packet) {
  static const QRegularExpression kForm("^avata:([0-9]{1,3}),nation:([0-9]{1,3})$");
  const QRegularExpressionMatch match = kForm.match(READ_PT_CHANGE_USER_AVATA(packet).data);
  if (!match.hasMatch()) return;
  session.account->avatar = match.captured(1).toInt();
  session.account->nation = match.captured(2).toInt();
}

// Only the lobby sends this, so the client has left any table, with or without a word.
void NoteLobbyEntry(Session& session, const Packet&) {
  if (session.room) session.room->Remove(session);
}

// What the lobby's header and the operators' history pop-up say of an account.
class Profile {
 public:
  explicit Profile(Server& server) : server_(server) {
    server.On(PT_DB_USER_READ_MONEY_IMEDIATLY, SendMoney);
    server.On(PT_REQ_USER_REINFO, SendRecord);
    server.On(PT_DAILY_PRESENT, SendAttendance);
    server.On(PT_JACKPOT, SendJackpot);
    server.On(PT_CHANGE_USER_AVATA, ChangeAvatar);
    server.On(PT_ROOM_STYLE_NOTIFY, NoteLobbyEntry);
    server.On(PT_NOTICE_MSG_REQ, [&server](Session& session, const Packet&) {
      session.Send(WRITE_PT_NOTICE_MSG(kNoticeBar, server.settings.notice));
    });
    server.pages.Add("UserLobbyInfo.aspx", std::bind_front(&Profile::HandCount, this));
    server.pages.Add("UserHistory.aspx", std::bind_front(&Profile::History, this));
  }

 private:
  PageReply HandCount(const PageRequest& request) const {
    const Account* account = server_.accounts.FindByNick(request.Text("userid"));
    return QString::number(account ? account->Hands() : 0);
  }

  // A computer player has no account and so an empty history.
  PageReply History(const PageRequest& request) const {
    const QString name = request.Text("user_name");
    const Account* found = server_.accounts.FindByNick(name);
    const Account account = found ? *found : Account();
    return Fields('^',
                  {name, account.money, account.charged, account.withdrawn, account.wagered, account.lost});
  }

  Server& server_;
};

const bool kRegistered = Server::Register<Profile>();

}  // namespace
}  // namespace server
