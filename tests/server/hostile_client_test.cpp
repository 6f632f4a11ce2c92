/*
 * Sends 30,000 random messages from four clients to one server, and checks that no balance drops
 * below zero and that a table is empty after everybody has gone. Each step picks a client, signing
 * it in if needed, and sends one message; sometimes it also registers the client for a tournament
 * or cuts it off before the clock moves on.
 */
#include "protocol/packet_writer.h"
#include "test_client.h"

namespace server {
namespace {

// Any request at any moment, with values near and beyond their limits.
QString WildMessage(Random& random) {
  const auto any = [&random](std::initializer_list<double> values) {
    // A repeated value is drawn more often: 210 stands twice among four room numbers and comes up
    // half the time.
    return values.begin()[random.Below(values.size())];
  };
  const int seat = random.Below(13) - 2;
  // 1e30 is beyond a 64-bit integer, and NaN is neither below nor above any limit.
  const double money = any({-1, 0, 150, 4000, 20'000, 1e30, qQNaN()});
  const QString messages[] = {
      WRITE_PT_REQ_ROOM_JOIN(0, any({202, 210, 210, 999}), 0, "", any({money, 5000})),
      WRITE_PT_ROOM_JOIN_DONE(0, seat),
      WRITE_PT_TABLE_READ_GAME(0),
      WRITE_PT_HM_REQ_SIT_RESERVE(seat, random.Below(7) - 1),
      WRITE_PT_HM_RACEMENU_RESULT_DONE(seat, any({0, 4, 6, 6, 7, 10, 99}), 0, money, money),
      WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0),
      WRITE_PT_USER_ADD_ROOM_MONEY(money),
      WRITE_PT_HM_GAME_AWAY(seat, random.Below(2)),
      WRITE_PT_HM_CARD_OPEN_FORCE(seat, "1,2,3,4,5,x"),
      WRITE_PT_EXIT_PLAYER_NOTIFY(seat, random.Chance(0.1)),
      WRITE_PT_HM_TOUR_ROOM_IN(0, any({0, 0, 10}), 0),
      WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, seat, 0),
      WRITE_PT_HM_TOUR_REALTIME_RANKING_REQ(0, 0),
      PacketWriter(1104).Add("room_num", seat).ToText(),
      "not a message",
  };
  return messages[random.Below(std::size(messages))];
}

using HostileClientTest = ServerTest;

TEST_F(HostileClientTest, NoOrderOfMessagesBreaksATable) {
  const QStringList ids = {"wopilo01", "wopilo02", "wopilo03", "wopilo04"};
  server_.accounts.FindById(ids.last())->manager = 1;
  std::vector<std::unique_ptr<TestClient>> clients(ids.size());
  Random random(3);
  for (int step = 0; step < 30'000; ++step) {
    const int index = random.Below(ids.size());
    std::unique_ptr<TestClient>& client = clients[index];
    if (!client) client = std::make_unique<TestClient>(server_, ids[index]);
    client->Send(WildMessage(random));
    if (random.Chance(0.002)) {
      const QString seq = Page("TournaReadList.aspx").section(',', 0, 0);
      Page("TournaRegister.aspx", {{"seq", seq}, {"user_id", ids[index]}});
    }
    // Stands before the reset, after which there is no client to ask.
    ASSERT_GE(client->account->money, 0);
    if (random.Chance(0.005)) client.reset();
    server_.clock.Advance(0.2);
  }

  clients.clear();
  // An hour lets hands left behind run to their end.
  server_.clock.Advance(3600);
  TestClient visitor(server_, "demo", "demo1234");
  // The list begins at room 200, so record 10 is room 210, where no computer players sit; its
  // fields 7 and 8 must be back at 0.
  EXPECT_EQ(visitor.Ask(WRITE_PT_ROOM_INFO_REQ(0), PT_ROOM_INFO_ANS4)
                .Text("data")
                .split('^')[10]
                .section(',', 7, 8),
            "0,0");
  for (const QString& record :
       visitor.Ask(PacketWriter(1102).ToText(), 1103).Text("data").split('^', Qt::SkipEmptyParts)) {
    EXPECT_TRUE(record.startsWith("0,")) << qPrintable(record);
  }
}

}  // namespace
}  // namespace server
