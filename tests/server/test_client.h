#pragma once

#include <QCoreApplication>

#include "server/holdem/table.h"
#include "server/server.h"

namespace server {

// A client without a socket. It keeps what it is sent and answers its turns as its `strategy` says.
class TestClient {
 public:
  using Choice = S_PT_HM_RACEMENU_ACTIVE_RESULT;
  using Strategy = std::function<QString(const Choice&)>;

  static QString Fold(const Choice&) { return WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 7, 0, 0, 0); }
  static QString Call(const Choice&) { return WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 6, 0, 0, 0); }
  static QString RaiseTo(double total) { return WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 4, 0, total, 0); }
  static QString Shove(const Choice& choice) { return RaiseTo(choice.user_money + choice.raise_money); }

  explicit TestClient(Server& server);
  // Signs in as well.
  TestClient(Server& server, const QString& id, const QString& password = "loadtest1234");
  ~TestClient() { HangUp(); }

  void Send(const QString& text) { server_.Receive(*session, text); }
  void HangUp() { server_.Disconnect(*session); }

  // Sends a request and returns the last message of the id that came in answer.
  Packet Ask(const QString& text, int answer_id);
  Packet Last(int id) const;
  int Count(int id) const { return std::ranges::count(inbox, id, &Packet::Id); }

  // Buys in at a cash table, loads it and, unless `seat` is kNoSeat, asks for that seat.
  void Enter(int room, Money chips, int seat);
  TableState State() const { return Table::Of(*session)->State(); }

  std::shared_ptr<Session> session;
  Account* account = nullptr;
  std::vector<Packet> inbox;
  Strategy strategy;

 private:
  void Take(const QString& text);

  Server& server_;
  Timer thinking_{server_.clock};
};

// A seeded server on its own clock.
class ServerTest : public testing::Test {
 protected:
  static Settings Seeded(quint32 seed);

  // False when an hour of play does not bring it about.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done);
  [[nodiscard]] bool RunUntilNext(const TestClient& client, int id);
  QString Page(const QString& page, const QMap<QString, QString>& values = {});

  int argc_ = 0;
  QCoreApplication application_{argc_, nullptr};
  Server server_{Seeded(1)};
};

}  // namespace server
