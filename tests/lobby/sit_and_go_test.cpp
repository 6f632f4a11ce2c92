/*
 * Checks the Sit&Go window of the lobby: how it turns the server's list into rows, what it says
 * when a join is refused and where a successful join leads. SetUp opens the window on the local
 * server's games; a test may then replace them through ReceiveList.
 */
#include "protocol/sit_and_go.h"

#include "link/channels.h"
#include "protocol/packet_writer.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "support/lobby_test.h"

namespace {

using testing::ElementsAre;

class SitAndGoList : public LobbyTest {
 protected:
  void SetUp() override {
    EnterLobby();
    Click("LobbyMain/Selector/SitAndGo");
    Step(0.5);
  }

  void ReceiveList(const QString& data) {
    Receive(PacketWriter(SitGoProtocol::PT_SEND_ROOMINFO).Add("data", data).ToText());
  }

  QStringList Shown(const QString& ref) const {
    QStringList names;
    for (const SceneObject& child : At(ref).Children()) {
      if (child.IsActive()) names.append(child.Name());
    }
    return names;
  }

  // Enter only raises a question, and the join follows from the OK of that alert.
  void Join(int row) {
    Click(QString("WindowSitAndGo.root/%1/Enter").arg(row));
    driver->Call("GAlertBox.PressOK");
  }
};

TEST_F(SitAndGoList, ShowsTheListedGamesFullestFirst) {
  ReceiveList(
      "0,3,1,1,1,0,100,0,1^4,6,20000,120000,1500,0,50#30#0,0,1^none^6,9,1,1,1,0,100,0,1^8,9,1,1,1,0,100,0,0^"
      "1,2^");
  // The first field counts the players, so 6, 4 and 0 set the order. Record 4 has the most, 8, but
  // its last field is 0 and it stays hidden; records 2, 5 and 6 are malformed or empty.
  EXPECT_THAT(Shown("WindowSitAndGo.root"), ElementsAre("3", "1", "0"));
  const QString row = "WindowSitAndGo.root/1/";
  EXPECT_EQ(Text(row + "Title"), "SIT&GO 2");
  EXPECT_EQ(Text(row + "Seats"), "6인");
  EXPECT_EQ(Text(row + "Prize"), "120,000");
  // The shares arrive as 50#30#0, and the zero gets no line.
  EXPECT_EQ(Text(row + "Shares"), "1등 50%2등 30%");
  EXPECT_EQ(Shown(row + "Players").size(), 4);

  // Twelve records fill no more than ten rows.
  ReceiveList(QString("99,999,1,1,1,0,x,0,1^").repeated(12));
  EXPECT_EQ(Shown("WindowSitAndGo.root").size(), 10);
}

TEST_F(SitAndGoList, ARefusalIsToldAndLeavesTheListOpen) {
  const std::pair<int, QString> cases[] = {
      {-1, "입장이 불가 합니다."}, {-2, "머니가 부족합니다."}, {-3, "이 방은 이미 게임 중입니다."}, {-4, ""}};
  for (const auto& [result, alert] : cases) {
    Receive(PacketWriter(SitGoProtocol::PT_JOIN_ROOM_RESULT).Add("result", result).ToText());
    EXPECT_EQ(TakeAlert(), alert);
  }
  EXPECT_TRUE(Visible("WindowSitAndGo/Panel"));
  EXPECT_FALSE(SceneMgr::Instance()->IsChanging());
}

TEST_F(SitAndGoList, JoiningLeadsToThePokerTableEvenAfterMatgo) {
  // Starting from the Matgo table proves that the join itself chooses Holdem.
  SceneMgr::Instance()->ChooseTable(HoldemType::Matgo);
  Join(1);
  ASSERT_TRUE(StepUntil([] { return SceneMgr::Instance()->IsChanging(); }, 1));
  EXPECT_EQ(SentWithId(SitGoProtocol::PT_JOIN_ROOM).at(0).Int("room_num"), 1);
  EXPECT_EQ(SceneMgr::Instance()->tableScene, "Holdem");
  const GameSlot& seat = MainSlot();
  EXPECT_THAT((std::array{seat.sitAndGo, seat.roomNum, seat.sitCount, seat.slot, seat.preSlot}),
              ElementsAre(1, 1, 6, 0, -1));
}

}  // namespace
