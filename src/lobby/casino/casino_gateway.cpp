#include "lobby/casino/casino_gateway.h"

#include <QJsonDocument>

#include "link/channels.h"
#include "platform/device.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

namespace {

const QString kCannotStart = "게임을 시작 할 수 없습니다.";

struct Game {
  int thirdpartycode;
  QString gamecode;
};

Page Gateway(const QString& action) { return Page::Casino("Tolm/TolmSend.aspx").With("action", action); }

// The reply, or nothing after a failure that has been shown.
Task<std::optional<QJsonDocument>> Ask(Page page) {
  const HttpReply reply = co_await page.Get();
  const QJsonDocument answer = QJsonDocument::fromJson(reply.text.toUtf8());
  if (answer["result"].isDouble()) co_return answer;
  Alert(reply.Ok() ? kCannotStart : reply.error);
  co_return std::nullopt;
}

bool Succeeded(const std::optional<QJsonDocument>& answer) {
  return answer && (*answer)["result"].toInt() == 1;
}

}  // namespace

Task<CasinoGateway::Account> CasinoGateway::PrepareAccount() {
  const MyInfo& me = *MyInfo::Instance();
  const Page check = Gateway("checkuser").With("userid", me.userID);
  const Page create = Gateway("createuser").With("userid", me.userID).With("usernick", me.userNick);

  std::optional<QJsonDocument> answer = co_await Ask(check);
  if (answer && !Succeeded(answer)) answer = co_await Ask(create);
  if (!answer) co_return Account::Unreachable;
  co_return Succeeded(answer) ? Account::Ready : Account::NotReady;
}

Routine CasinoGateway::IJoinGame(QString gamename) const {
  const QHash<QString, Game> games = {{"Evol", {1, evolGame_}},
                                      {"Pragma", {33, "101"}},
                                      {"MicroGaming", {54, "SMG_titaniumLiveGames_MP_Baccarat"}},
                                      {"Asia", {29, "0"}},
                                      {"Taishan", {51, "taishan"}}};
  if (!games.contains(gamename)) co_return;

  const MyInfo& me = *MyInfo::Instance();
  Page start = Gateway("starturl");
  start.With("thirdpartycode", games[gamename].thirdpartycode).With("gamecode", games[gamename].gamecode);
  start.With("userid", me.userID).With("platform", me.isMobile ? "MOBILE" : "PC");
  const std::optional<QJsonDocument> answer = co_await Ask(start);
  if (!answer) co_return;
  if (!Succeeded(answer) || !Device::OpenUrl((*answer)["data"]["link"].toString())) Alert(kCannotStart);
}

void CasinoGateway::NoteFocus(bool focused) {
  if (std::exchange(away_, !focused) && focused) SendMain(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
}
