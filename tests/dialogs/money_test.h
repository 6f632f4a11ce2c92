#pragma once

#include "link/channels.h"
#include "platform/http.h"
#include "server/server.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "support/scene_test.h"

// The demo account in the lobby of the local server.
class MoneyTest : public SceneTest {
 protected:
  using PageReply = server::PageReply;

  // A reply that is no success, and a part of what the user must be told; nothing when that is empty.
  struct BadReply {
    PageReply reply;
    QString told;
  };

  static constexpr char kRefused[] = "요청이 거절되었습니다.";
  static constexpr double kSettleSeconds = 1.5;

  // The failures of the transport, for a dialog that shows their text or one that keeps silent.
  static QList<BadReply> TransportFailures(bool shown) {
    return {{PageReply::Error(500), shown ? "HTTP error 500" : ""},
            {PageReply::Drop(), shown ? "was lost" : ""},
            {PageReply::Silence(), shown ? "did not answer" : ""}};
  }

  void Enter(const QStringList& options = {}) {
    SignIn("demo", QStringList{"--settings", Config("local")} + options);
    Step(kSettleSeconds);
    TakeAlert();
  }

  void Open(const QString& handler) {
    driver->Call("LobbyMain." + handler);
    Step(0.5);
  }

  void Agree() { Click("GAlertBox/Panel/OK"); }

  server::Account& Demo() const { return *Server().accounts.FindById("demo"); }

  int Calls(const QString& page) const {
    return static_cast<int>(std::ranges::count(Server().page_requests, page, &server::PageRequest::page));
  }

  void ExpectAlert(const QString& part) {
    const QString text = TakeAlert();
    EXPECT_TRUE(part.isEmpty() ? text.isEmpty() : text.contains(part))
        << "expected \"" << part.toStdString() << "\", told \"" << text.toStdString() << '"';
  }

  // The client, its header and the back end all agree on the money.
  void ExpectMoney(server::Money money) const {
    EXPECT_EQ(Demo().money, money);
    EXPECT_EQ(MainSlot().money, money);
    EXPECT_EQ(Text("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(money)));
  }

  // Runs `fill` and `send` against each bad reply of `page`, and each time once more against the real page,
  // which must then say `done` and move the money by `change`. `send` presses twice where it can.
  void ExpectRecovery(const QString& page, const QList<BadReply>& replies, const std::function<void()>& fill,
                      const std::function<void()>& send, const QString& done, server::Money change) {
    for (const auto& [reply, told] : replies) {
      SCOPED_TRACE((reply.body + " / " + told.toUtf8()).toStdString());
      const server::Money before = Demo().money;
      fill();
      const int calls = Calls(page);
      Server().pages.Replace(page, reply);
      send();
      Step(reply.kind == PageReply::Kind::kSilence ? Http::kTimeOutSeconds + 1 : 0.5);
      EXPECT_EQ(Calls(page), calls + 1);
      ExpectAlert(told);
      ExpectMoney(before);

      Server().pages.Restore(page);
      fill();
      send();
      EXPECT_TRUE(StepUntil([&] { return MainSlot().money != before; }, 10));
      Step(kSettleSeconds);
      ExpectAlert(done);
      ExpectMoney(before + change);
    }
  }

  void ExpectNoSecretInLog() const {
    for (const char* secret : {"demo1234", "local-admin-code", "local-credit-prefix"}) {
      EXPECT_FALSE(log.join('\n').contains(secret)) << secret;
    }
  }
};
