#include "matgo/table/k_matgo_server.h"
#include "shell/state/project_info.h"
#include "support/scene_test.h"

namespace Matgo {
namespace {

// Stands in for the table: it keeps what it is sent and, when asked to, plays both seats.
class Listener : public WebSocketPacket {
 public:
  void ReadPacketUpdate(const Packet& packet, int /*packetIndex*/) override {
    heard.push_back(packet.Id());
    // Without a server the Listener only records, so the delivery test counts its own texts with
    // no answers mixed in.
    if (!server) return;
    switch (packet.Id()) {
      case PT_MATGO_SELECT_MYPAE:
        // Plays the first card in the hand of the player to move, which is enough to carry a game
        // to its end.
        return server->WriteAll(
            WRITE_PT_MATGO_SELECT_MYPAE_RET(0, server->Rules().State().Mover().myPae.first()));
      case PT_MATGO_SELECT_MSG:
        return server->WriteAll(
            WRITE_PT_MATGO_SELECT_MSG_RET(0, READ_PT_MATGO_SELECT_MSG(packet).type, kSecondButton));
      case PT_MATGO_GIVECARDS:
      case PT_MATGO_HIT_FLOOR:
      case PT_MATGO_EAT_PAE:
      case PT_MATGO_DECTOPLAYER:
        // The end of a move is reported for both seats, as two tables would do.
        for (int seat = 0; seat < kSeats; ++seat) server->WriteAll(WRITE_PT_MATGO_ACTION_DONE(seat));
        return;
      default:
        return;
    }
  }

  std::vector<int> heard;
  KMatgoServer* server = nullptr;
};

class MatgoServerTest : public SceneTest {
 protected:
  void Open(bool offline) {
    Launch();
    Step(1);
    // Set before the scene is built, so that the server finds the mode in place when it starts.
    ProjectInfo::Instance()->directGame = offline;
    root = Build(R"(import Cardroom.Matgo
      Item {
        objectName: "Bench"
        KMatgoServer { startButton: start; debugDec: deck }
        Item { id: start; objectName: "Start" }
        Item { id: deck; objectName: "Deck"; Picture { objectName: "Top" } }
      })");
    server = root.GetComponent<KMatgoServer>();
    table = new Listener;
    table->AttachTo(root);
    driver->StepFrame();
  }

  SceneObject root;
  KMatgoServer* server = nullptr;
  Listener* table = nullptr;
};

TEST_F(MatgoServerTest, StaysOutOfAnOnlineGame) {
  Open(false);
  server->PressGameStart();
  server->WriteAll(WRITE_PT_MATGO_GAME_RESET());
  Step(1);
  EXPECT_FALSE(root["Start"].IsActive());
  EXPECT_FALSE(server->Rules().IsRunning());
  EXPECT_TRUE(table->heard.empty());
}

TEST_F(MatgoServerTest, DeliversThirtyTextsAFrame) {
  Open(true);
  for (int count = 0; count < 31; ++count) server->WriteAll(WRITE_PT_STILL_ALIVE());
  driver->StepFrame();
  // One text more than a frame delivers: the 31st has to wait for the next frame and must not be
  // lost.
  EXPECT_EQ(table->heard.size(), 30U);
  driver->StepFrame();
  EXPECT_EQ(table->heard.size(), 31U);
}

TEST_F(MatgoServerTest, RunsAGameFromTheButtonToTheReset) {
  Open(true);
  table->server = server;
  server->PressGameStart();
  driver->StepFrame();
  EXPECT_FALSE(root["Start"].IsActive());
  EXPECT_TRUE(root["Deck/Top"].IsActive());
  // The deck is arranged for this opening, so its first card is known.
  EXPECT_EQ(server->Rules().State().dec.first().cardnum, 3);

  // The Listener answers each request, so the game plays itself while the frames step.
  ASSERT_TRUE(StepUntil([this] { return server->Rules().Result().has_value(); }, 120));
  // The finish has to come from a seat; the server answers it with the reset that brings the start
  // button back.
  server->WriteAll(WRITE_PT_MATGO_GAME_FINISH(0, Finish::PlayOn));
  Step(0.1);
  EXPECT_EQ(table->heard.back(), PT_MATGO_GAME_RESET);
  EXPECT_TRUE(root["Start"].IsActive());
  EXPECT_FALSE(root["Deck/Top"].IsActive());
  const auto& [first, second] = server->Rules().State().users;
  EXPECT_NE(first.money, second.money);
  // What one player wins the other pays, so the total stays at 200000.
  EXPECT_EQ(first.money + second.money, 200000);
  // The arranged opening turns card 3 onto the slot of the bonus card.
  EXPECT_THAT(log, testing::Contains("DecFloorHit:3 1"));
}

}  // namespace
}  // namespace Matgo
