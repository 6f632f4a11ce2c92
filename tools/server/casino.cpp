/*
 * Answers the gateway's calls with a small JSON object and serves the page that its start links
 * open. A user has to be entered with "createuser" before other actions succeed, and the set of
 * members lasts as long as the Casino object.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "server/server.h"

namespace server {
namespace {

constexpr char kGamePage[] = "Tolm/Game.aspx";

// The casino gateway. Every start link leads to a page that says there is no game behind it.
class Casino {
 public:
  explicit Casino(Server& server) : server_(server) {
    server.pages.Add("Tolm/TolmSend.aspx", [this](const PageRequest& request) -> PageReply {
      return QString::fromUtf8(QJsonDocument(Answer(request)).toJson(QJsonDocument::Compact));
    });
    server.pages.Add(kGamePage, [](const PageRequest&) -> PageReply {
      return "A provider's game would run here. The local server is linked to none.";
    });
  }

 private:
  QJsonObject Answer(const PageRequest& request) {
    const QString action = request.Text("action");
    const QString id = request.Text("userid");
    // Creating a member twice changes nothing, as the set keeps one entry. An id without an
    // account is not entered and gets result 0 from the next line, unless it is a member already.
    if (action == "createuser" && server_.accounts.FindById(id)) members_.insert(id);
    if (!members_.contains(id)) return {{"result", 0}};
    if (action != "starturl") return {{"result", 1}};
    return {{"result", 1}, {"data", QJsonObject{{"link", server_.WebRoot() + kGamePage}}}};
  }

  Server& server_;
  QSet<QString> members_;
};

const bool kRegistered = Server::Register<Casino>();

}  // namespace
}  // namespace server
