/*
 * Stands in for a real client and moves the server's clock. Send hands text straight to the
 * server, whose messages come back through Take into inbox; a request to act starts a timer that
 * sends the strategy's answer. RunUntil advances the clock in small steps, which lets such timers
 * run, until a condition holds.
 */
#include "test_client.h"

namespace server {

// The callback is bound to this address, so a client must stay where it was built.
TestClient::TestClient(Server& server)
    : session(server.Connect({std::bind_front(&TestClient::Take, this)})), server_(server) {}

TestClient::TestClient(Server& server, const QString& id, const QString& password) : TestClient(server) {
  Send(WRITE_PT_USER_LOGIN_REQ(id, "", password, 0, ""));
  account = session->account;
}

Packet TestClient::Ask(const QString& text, int answer_id) {
  // Counts first so that an older answer is not mistaken for a new one. Ask does not advance the
  // clock, so the answer has to come during Send.
  const int before = Count(answer_id);
  Send(text);
  EXPECT_GT(Count(answer_id), before) << "no answer " << answer_id;
  return Last(answer_id);
}

Packet TestClient::Last(int id) const {
  const auto found = std::ranges::find(inbox.rbegin(), inbox.rend(), id, &Packet::Id);
  return found == inbox.rend() ? Packet(QString()) : *found;
}

void TestClient::Enter(int room, Money chips, int seat) {
  ASSERT_EQ(Ask(WRITE_PT_REQ_ROOM_JOIN(0, room, 0, "", chips), PT_ANS_ROOM_JOIN).Int("result"), 1);
  Send(WRITE_PT_ROOM_JOIN_DONE(0, kNoSeat));
  Send(WRITE_PT_TABLE_READ_GAME(0));
  if (seat != kNoSeat) Send(WRITE_PT_HM_REQ_SIT_RESERVE(10, seat));
}

void TestClient::Take(const QString& text) {
  const Packet& packet = inbox.emplace_back(text);
  if (packet.Id() != PT_HM_RACEMENU_ACTIVE_RESULT || !strategy) return;
  // The answer is worked out now and kept by value, since packet refers into inbox, which may move
  // as it grows.
  thinking_.Start(0.5,
                  [this, answer = strategy(READ_PT_HM_RACEMENU_ACTIVE_RESULT(packet))] { Send(answer); });
}

Settings ServerTest::Seeded(quint32 seed) {
  Settings settings = Settings::Load();
  settings.seed = seed;
  return settings;
}

bool ServerTest::RunUntil(const std::function<bool()>& done) {
  const double deadline = server_.clock.Now() + 3600;
  while (!done() && server_.clock.Now() < deadline) server_.clock.Advance(0.25);
  return done();
}

bool ServerTest::RunUntilNext(const TestClient& client, int id) {
  // Starts behind what has already arrived. The index stops on the match, so RunUntil's last call
  // of done gives the same result.
  size_t seen = client.inbox.size();
  return RunUntil([&] {
    while (seen < client.inbox.size() && client.inbox[seen].Id() != id) ++seen;
    return seen < client.inbox.size();
  });
}

QString ServerTest::Page(const QString& page, const QMap<QString, QString>& values) {
  return server_.pages.Answer({"GET", page, values}).body;
}

}  // namespace server
