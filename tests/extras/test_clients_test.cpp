/*
 * Drives the load test scene, whose rows each stand for one simulated tournament client, against
 * the local server. Open launches the scene and takes the first alert, and Connect needs that done
 * before it waits for its own. One test plays a whole tournament through the server, while others
 * push single messages into the first client's queue and compare what it sends back.
 */
#include "extras/load_test/tourna_ctrl_main.h"
#include "server/server.h"
#include "server/tournament/tournament.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

class TestClients : public SceneTest {
 protected:
  void Open(const QStringList& options = {}) {
    Launch(QStringList{"--local", "--settings", Config("loadtest")} + options);
    Step(0.5);
    ASSERT_EQ(TakeAlert(), "SEQ:1");
  }

  void Connect() {
    Click("TournaCtrlMain/ButtonConnect");
    ASSERT_TRUE(StepUntil([this] { return TakeAlert() == "커넥션완료"; }));
  }

  void ConnectOne(const QStringList& options = {}) {
    Open(options);
    Type("TournaCtrlMain.userCount", "1");
    Connect();
  }

  static QString Button(int row) { return QString("TournaCtrlMain.root/%1/Button").arg(row); }

  void PressAndExpect(int row, const QString& caption) {
    Click(Button(row));
    Step(0.2);
    EXPECT_EQ(Text(Button(row)), caption) << row;
  }

  // What the first client sends in answer to a message.
  QStringList Answer(const QString& text) {
    // Empties the record of sent messages, so that the list returned below holds only what follows
    // the pushed text. An answer that takes longer than the 2.1 seconds is not seen.
    Sent();
    FindComponent<TournaCtrl>()->Channel().readQue.Push(text);
    Step(2.1);
    return Sent();
  }
};

TEST_F(TestClients, EightPlayATournamentOutOnTheLocalServer) {
  constexpr int kClients = 8;
  Open();
  Connect();
  EXPECT_EQ(Server().Sessions().size(), kClients);
  for (int row = 0; row < kClients; ++row) {
    PressAndExpect(row, "게임입장");
    PressAndExpect(row, "입장됨");
  }
  Step(120);
  Click("TournaCtrlMain/ButtonAllin");

  const auto& editions = Server().Get<server::Tournament>().Editions();
  ASSERT_TRUE(StepUntil([&] { return editions.back().Done(); }, 1800));
  EXPECT_EQ(editions.back().ranking.size(), 9);
  for (const auto& [place, name, prize] : editions.back().ranking) {
    // Nine are ranked though only eight clients play, so names without an account are passed over.
    // A client that wins nothing ends with 1,000,000 - 11,000 = 989,000.
    const server::Account* const account = Server().accounts.FindByNick(name);
    if (account) {
      EXPECT_EQ(account->money, 1'000'000 - 11'000 + prize) << place;
    }
  }
  EXPECT_GT(SentWithId(PT_HM_RACEMENU_RESULT_DONE).size(), 30);
}

TEST_F(TestClients, TakeOneActionForEachTurnOfTheirOwnSeat) {
  ConnectOne();
  const auto turn = [this](short slot, bool check, bool call, double toCall) {
    const S_PT_HM_RACEMENU_ACTIVE_RESULT menu{
        .slot = slot, .check_enable = check, .call_enable = call, .call_money = toCall};
    return Answer(menu.ToText());
  };
  const auto action = [](short attrib, double bet, double call) {
    return QStringList{WRITE_PT_HM_RACEMENU_RESULT_DONE(5, attrib, 0, bet, call)};
  };

  EXPECT_THAT(Answer(WRITE_PT_HM_TOUR_USER_READY(10, 0, 3, 0, 1)),
              ElementsAre(WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 3)));
  EXPECT_THAT(Answer(WRITE_PT_HM_TOUR_ROOM_MOVE_FORCE(2, 5, 0)),
              ElementsAre(WRITE_PT_HM_TOUR_MOVE_ROOM_IN(2, 5, 0)));
  EXPECT_THAT(turn(3, true, true, 0), testing::IsEmpty());
  // The forced move has put the client in slot 5, which is why slot 3 brought no answer. It sends
  // 0 when it may check, 6 when it may only call and 7 when it may do neither.
  EXPECT_EQ(turn(5, true, true, 0), action(0, 0, 0));
  EXPECT_EQ(turn(5, false, true, 40), action(6, 0, 40));
  EXPECT_EQ(turn(5, false, false, 40), action(7, 0, 0));

  Click("TournaCtrlMain/ButtonAllin");
  Answer(WRITE_PT_HM_PLAYER_MONEY(5, 1234));
  Answer(WRITE_PT_HM_PLAYER_MONEY(6, 9999));
  // The bet is the 1234 reported for slot 5, not the 9999 of slot 6. With the all-in button
  // pressed, a call of 399 still brings all-in, but from 400 on the client just calls.
  EXPECT_EQ(turn(5, false, true, 399), action(4, 1234, 399));
  EXPECT_EQ(turn(5, false, true, 400), action(6, 0, 400));
}

TEST_F(TestClients, SendALargeSequenceNumberWhole) {
  ConnectOne();
  // 40000 does not fit a signed 16-bit number. The second list is malformed and gives no alert,
  // and it leaves the earlier number in place, as the result checked at the end shows.
  for (const auto& [list, alert] : {std::pair("40000,x#", "SEQ:40000"), {"7#8,x#", ""}}) {
    Server().pages.Replace("TournaReadList.aspx", list);
    Click("TournaCtrlMain/ButtonInfo");
    Step(0.2);
    EXPECT_EQ(TakeAlert(), alert);
  }
  Server().pages.Replace("TournaRegister.aspx", "0");
  PressAndExpect(0, "게임입장");
  TakeAlert();
  PressAndExpect(0, "--");
  EXPECT_EQ(SentWithId(PT_HM_TOUR_GAMING_CHECK).at(0).Int("result"), 40000);
}

TEST_F(TestClients, ARefusedLoginNamesItsAccountAndALostLinkIsNotTheApplications) {
  Open({"--set", "TournaCtrlMain.password=wrong"});
  Click("TournaCtrlMain/ButtonConnect");
  Step(1);
  EXPECT_EQ(TakeAlert(), "로그인실패:wopilo01");
  EXPECT_EQ(Text(Button(0)), "--");
  Server().DisconnectAll();
  Step(0.2);
  EXPECT_FALSE(At("WebSocketClientMgr.netErrorPanel").Child(0).IsActiveInHierarchy());
}

}  // namespace
