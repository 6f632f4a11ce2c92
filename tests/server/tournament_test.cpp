/*
 * Plays sit-and-go games and tournaments through the server and checks entry, refusals, prizes and
 * reconnecting. A sit-and-go is joined by messages alone; a tournament takes Register, which goes
 * through a page, and then EnterTournament, which asks CheckEntry first. Wallets are compared with
 * the starting sum, less fees and plus prizes.
 */
#include "protocol/packet_writer.h"
#include "test_client.h"

namespace server {
namespace {

constexpr Money kWallet = 1'000'000;
constexpr Money kTournamentFee = 11'000;

class FreezeoutTest : public ServerTest {
 protected:
  static int JoinSitAndGo(TestClient& client, int row) {
    const int seat = client.Ask(PacketWriter(1104).Add("room_num", row).ToText(), 1105).Int("result");
    // A negative result is a refusal, so there is no room to finish joining.
    if (seat >= 0) client.Send(WRITE_PT_ROOM_JOIN_DONE(0, seat));
    return seat;
  }

  QString Register(const TestClient& client, int seq = 1) {
    return Page("TournaRegister.aspx", {{"seq", QString::number(seq)}, {"user_id", client.account->id}});
  }

  static int CheckEntry(TestClient& client) {
    return client.Ask(WRITE_PT_HM_TOUR_GAMING_CHECK(1, 1, 0), PT_HM_TOUR_GAMING_CHECK).Int("result");
  }

  static void EnterTournament(TestClient& client) {
    // A failed ASSERT leaves this function, not the test that called it.
    ASSERT_EQ(CheckEntry(client), 1);
    ASSERT_EQ(client.Ask(WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0), PT_HM_TOUR_USER_READY).Int("flag"), 10);
    client.Send(WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0));
  }

  TestClient ann_{server_, "wopilo01"};
  TestClient bob_{server_, "wopilo02"};
};

TEST_F(FreezeoutTest, ASitAndGoEndsInAWinOrAnEliminationWithTheRightMoney) {
  ann_.strategy = TestClient::Shove;
  for (int game = 0; game < 20; ++game) {
    ASSERT_EQ(JoinSitAndGo(ann_, 0), 0);
    ASSERT_TRUE(RunUntil([&] { return !ann_.session->room; }));
  }
  const int wins = ann_.Count(PT_HM_SITAGO_WINNER);
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, 20);
  EXPECT_EQ(ann_.Count(PT_HM_SITAGO_ELEMINATED), 20 - wins);
  // Entry costs 10,000 and a win pays 30,000: 7 wins would leave 1,000,000 - 200,000 + 210,000 =
  // 1,010,000.
  EXPECT_EQ(ann_.account->money, kWallet - 20 * 10'000 + wins * 30'000);
}

TEST_F(FreezeoutTest, LeavingASitAndGoIsFreeOnlyBeforeItStarts) {
  EXPECT_EQ(JoinSitAndGo(ann_, 3), -1);
  // One short of the 20,000 that this row costs.
  bob_.account->money = 19'999;
  EXPECT_EQ(JoinSitAndGo(bob_, 1), -2);

  JoinSitAndGo(ann_, 1);
  ann_.Send(WRITE_PT_EXIT_PLAYER_NOTIFY(0, 1));
  server_.clock.Advance(60);
  EXPECT_EQ(ann_.account->money, kWallet);

  JoinSitAndGo(ann_, 1);
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_CARD_GIVE));
  EXPECT_EQ(JoinSitAndGo(bob_, 1), -3);
  ann_.HangUp();
  server_.clock.Advance(10);
  // Hanging up during the game does not bring the fee back.
  EXPECT_EQ(ann_.account->money, kWallet - 20'000);
  EXPECT_EQ(bob_.Ask(PacketWriter(1102).ToText(), 1103).Text("data").split('^')[1],
            "0,6,20000,120000,1500,0,65#35,0,1");
}

TEST_F(FreezeoutTest, RegistrationRefusals) {
  EXPECT_EQ(CheckEntry(ann_), -1);
  EXPECT_EQ(Register(ann_, 2), "-11");
  EXPECT_EQ(Page("TournaRegister.aspx", {{"seq", "1"}, {"user_id", "demo"}}), "-4") << "not signed in";
  bob_.account->money = kTournamentFee - 1;
  EXPECT_EQ(Register(bob_), "-1");
  EXPECT_EQ(Register(ann_), "1,989000");
  EXPECT_EQ(Register(ann_), "0");

  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_TOUR_USER_READY));
  // Bob still cannot pay, yet gets 0 and not -1, so the start of the tournament counts before his
  // money does.
  EXPECT_EQ(Register(bob_), "0");
  EXPECT_EQ(bob_.Ask(WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0), PT_HM_TOUR_USER_READY).Int("flag"), 11);
}

TEST_F(FreezeoutTest, EightClientsPlayATournamentOutAndArePaidByPlace) {
  // Their accounts are signed in again below, so these links end first.
  ann_.HangUp();
  bob_.HangUp();
  // A deque leaves its elements in place as it grows, and the server calls each client back at its
  // address.
  std::deque<TestClient> clients;
  for (int number = 1; number <= 8; ++number) {
    TestClient& client = clients.emplace_back(server_, QString("wopilo0%1").arg(number));
    client.strategy = TestClient::Call;
    Register(client);
    EnterTournament(client);
  }
  TestClient monitor(server_, "operator", "operator1234");
  monitor.Send(WRITE_PT_HM_TOUR_ROOM_IN(0, 10, 0));
  monitor.Send(WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 10, 0));
  EXPECT_EQ(READ_PT_GAME_READ_ANS_PLAYERS(monitor.Last(PT_GAME_READ_ANS_PLAYERS)).name8, "테스터8");

  ASSERT_TRUE(RunUntilNext(monitor, PT_HM_GAME_WINNER));
  EXPECT_EQ(monitor.Ask(WRITE_PT_HM_TOUR_REQ_ROOMINFO(-1, 0), PT_HM_TOUR_ANS_ROOMINFO).Text("data"),
            "9,9,0,0");
  ASSERT_TRUE(RunUntilNext(monitor, PT_EXIT_PLAYER_RESULT));
  EXPECT_GT(monitor.Last(PT_HM_TOUR_UPDATE_BLIND).Int("sb"), 100);
  // An operator who watches gets the deal without the card itself.
  EXPECT_EQ(READ_PT_HM_CARD_GIVE(monitor.Last(PT_HM_CARD_GIVE)).card1[0], kNoCard);

  const QStringList ranking = Page("TournaTabInfo.aspx", {{"seq", "1"}}).split('#', Qt::SkipEmptyParts);
  // One more than the clients, so somebody else fills the ninth place.
  ASSERT_EQ(ranking.size(), 9);
  // The prizes sum to 90,000, nine times 10,000 of the 11,000 fee. Places from the fourth on are
  // zero.
  constexpr Money kPrizes[9] = {45'000, 27'000, 18'000};
  for (TestClient& client : clients) {
    // The position in the ranking is the place counted from zero, so the winner ends with
    // 1,000,000 - 11,000 + 45,000 = 1,034,000.
    const int index = ranking.indexOf(QRegularExpression(".*," + client.account->nick));
    EXPECT_EQ(client.account->money, kWallet - kTournamentFee + kPrizes[index]);
    EXPECT_EQ(client.Count(index == 0 ? PT_HM_TOUR_WINNER : PT_HM_TOUR_REBUYIN_REQ), 1);
    EXPECT_EQ(CheckEntry(client), -6);
  }

  const QJsonDocument list =
      QJsonDocument::fromJson(Page("TournaReadList.aspx", {{"type", "list"}}).toUtf8());
  EXPECT_EQ(list["total"], 2);
  // The next tournament is listed ahead of the finished one.
  EXPECT_EQ(list["0"]["seq"], 2);
  EXPECT_EQ(list["1"]["done"], 1);
  EXPECT_THAT(Page("TournaReadList.aspx").toStdString(), testing::StartsWith("2,"));
}

TEST_F(FreezeoutTest, AnEntrantWhoLosesTheLinkComesBackToTheSameCards) {
  Register(ann_);
  EnterTournament(ann_);
  ASSERT_TRUE(RunUntilNext(ann_, PT_HM_CARD_GIVE));
  ann_.HangUp();

  TestClient again(server_, "wopilo01");
  EnterTournament(again);
  // The old client's inbox outlives its link, so both deals can be compared letter for letter.
  EXPECT_EQ(again.Last(PT_HM_CARD_GIVE).Source(), ann_.Last(PT_HM_CARD_GIVE).Source());
  EXPECT_TRUE(RunUntilNext(again, PT_HM_RACEMENU_ACTIVE_RESULT));
}

TEST_F(FreezeoutTest, OnlyOperatorsUseTheMonitor) {
  ann_.Send(WRITE_PT_HM_TOUR_REQ_ROOMINFO(-1, 0));
  ann_.Send(WRITE_PT_HM_TOUR_ROOM_IN(0, 10, 0));
  EXPECT_EQ(ann_.Count(PT_HM_TOUR_ANS_ROOMINFO), 0);
  EXPECT_EQ(ann_.session->room, nullptr);
}

}  // namespace
}  // namespace server
