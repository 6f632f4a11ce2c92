/*
 * Keeps the latest replay logs in memory and serves them through two pages. Reserve gives out an
 * id that is sealed from the start, so a log written under it is stored but stays out of the list
 * and unreadable until Release. Writing does not look at the seal.
 */
#include "server/matgo/game_logs.h"

#include <QRegularExpression>

namespace server {
namespace {

constexpr int kMostLogs = 100;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

const bool kRegistered = Server::Register<GameLogs>();

}  // namespace

GameLogs::GameLogs(Server& server) : server_(server) {
  server.pages.Add("GameLogs.aspx", std::bind_front(&GameLogs::Access, this));
  server.pages.Add("GameLogList.aspx", [this](const PageRequest&) { return List(); });
}

QString GameLogs::Reserve() { return *sealed_.insert(NextId()); }

QString GameLogs::NextId() { return QString("matgo-%1").arg(++ids_given_); }

PageReply GameLogs::Access(const PageRequest& request) {
  const QString type = request.Text("type");
  if (type == "write") return Write(request.Text("userid"), request.Text("gamelog"));
  if (type == "read") return Read(request.Text("userid"));
  return PageReply::Error(kBadRequest);
}

PageReply GameLogs::Write(QString id, const QString& text) {
  // The characters # and ^ are barred from ids because List uses them as separators.
  static const QRegularExpression kIdForm(QRegularExpression::anchoredPattern("[^#^]{1,64}"));
  if (id.isEmpty()) id = NextId();  // An offline game has been given none.
  if (!kIdForm.match(id).hasMatch() || text.isEmpty()) return PageReply::Error(kBadRequest);

  // A second write under the same id replaces the first and moves it to the front. The list grows
  // by at most one, so removing a single log restores the limit: 101 become 100.
  logs_.removeIf([&id](const Log& log) { return log.id == id; });
  logs_.prepend({id, server_.clock.Date().toString("yyyy-MM-dd HH:mm"), text});
  if (logs_.size() > kMostLogs) logs_.removeLast();
  return "1";
}

PageReply GameLogs::Read(const QString& id) const {
  const auto found = std::ranges::find(logs_, id, &Log::id);
  // A sealed log gets the same answer as an unknown id, so the reply does not reveal that it
  // exists.
  if (found == logs_.end() || sealed_.contains(id)) return PageReply::Error(kNotFound);
  return found->text;
}

PageReply GameLogs::List() const {
  QString list;
  for (const Log& log : logs_) {
    if (!sealed_.contains(log.id)) list += log.id + '^' + log.date + '#';
  }
  return list;
}

}  // namespace server
