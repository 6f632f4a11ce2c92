/*
 * Checks what the lobby answers to logins, avatar changes, room lists and joins, partly through
 * tables of cases. The cases of a table run in order on one server, so what an earlier one changed
 * still holds for the next.
 */
#include "test_client.h"

namespace server {
namespace {

constexpr int kOpenRoom = 200;
constexpr int kLockedRoom = 209;

using LobbyTest = ServerTest;

TEST_F(LobbyTest, LoginRefusals) {
  // Stays signed in for the whole test, which makes the third case a second login to an account in
  // use, answered with -1. An unknown name and a wrong password both give -2.
  const TestClient first(server_, "demo", "demo1234");
  server_.accounts.FindById("wopilo01")->suspended = true;
  const std::tuple<QString, QString, int> cases[] = {{"nobody", "demo1234", -2},
                                                     {"demo", "wrong", -2},
                                                     {"demo", "demo1234", -1},
                                                     {"wopilo01", "loadtest1234", -3}};
  for (const auto& [id, password, result] : cases) {
    TestClient client(server_, id, password);
    EXPECT_EQ(client.Last(PT_USER_LOGIN_ANS).Int("result"), result);
    client.Send(WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
    EXPECT_EQ(client.inbox.size(), 1) << "nothing is answered before a login";
  }
}

TEST_F(LobbyTest, TheChosenAvatarComesBackWithTheNextLogin) {
  // This client is gone at the end of the statement, so its account is free again for the login
  // below.
  TestClient(server_, "demo", "demo1234").Send(WRITE_PT_CHANGE_USER_AVATA("avata:7,nation:2"));
  const auto answer = READ_PT_USER_LOGIN_ANS(TestClient(server_, "demo", "demo1234").Last(PT_USER_LOGIN_ANS));
  EXPECT_EQ(answer.avata, 7);
  EXPECT_EQ(answer.data, "200000,1000000,2,0,0,0,0,0,1");
}

TEST_F(LobbyTest, TheListMarksALockedRoomWithoutItsPassword) {
  TestClient client(server_, "wopilo01");
  const QStringList records =
      client.Ask(WRITE_PT_ROOM_INFO_REQ(0), PT_ROOM_INFO_ANS4).Text("data").split('^');
  EXPECT_GE(records.size(), 80);
  EXPECT_EQ(records[0], "0,6,500,20000,200000,0,,4,0,1,1,0,홀덤 라운지,#5FD3A6,0");
  // Room 209 is record 9; its field 6 shows a star where the open room's is empty.
  EXPECT_EQ(records[kLockedRoom - kOpenRoom].split(',')[6], "*");
}

TEST_F(LobbyTest, ARefusedJoinCostsNothing) {
  TestClient client(server_, "wopilo01");
  client.account->money = 100'000;
  // 19,999 is one below the room's minimum and 100,001 one above the wallet. The join with 1234
  // succeeds and takes 30,000, so the last case meets a client that already has a place and is
  // refused though 70,000 would pay for it.
  const std::tuple<int, QString, double, int> cases[] = {{279, "", 20'000, -1},
                                                         {-5, "", 20'000, -1},
                                                         {kLockedRoom, "guess", 20'000, -2},
                                                         {kOpenRoom, "", 19'999, -3},
                                                         {kOpenRoom, "", 100'001, -3},
                                                         {kOpenRoom, "", qQNaN(), -3},
                                                         {kOpenRoom, "", -50'000, -3},
                                                         {kLockedRoom, "1234", 30'000, 1},
                                                         {kOpenRoom, "", 20'000, -3}};
  for (const auto& [room, password, chips, result] : cases) {
    EXPECT_EQ(client.Ask(WRITE_PT_REQ_ROOM_JOIN(0, room, 0, password, chips), PT_ANS_ROOM_JOIN).Int("result"),
              result);
  }
  EXPECT_EQ(client.account->money, 70'000);

  client.Send(WRITE_PT_ROOM_STYLE_NOTIFY(1));
  EXPECT_EQ(client.account->money, 100'000) << "back in the lobby, the buy-in returns";
}

}  // namespace
}  // namespace server
