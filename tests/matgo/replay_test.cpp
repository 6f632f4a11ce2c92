/*
 * Stores a played game on the server, loads it back and compares what the replay window shows with
 * the recorded frames. The fixture goes through lobby and table by clicks, and leaving a replay
 * must restore the state that a normal table starts from. Recording and replaying share one
 * singleton and its frame list. Damaged logs, a lost connection, the frame text format and the
 * limit on kept games are checked separately.
 */
#include "matgo/replay/k_matgo_debug.h"
#include "matgo/table/table_kit.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "support/matgo_test.h"

namespace Matgo {
namespace {

class Replay : public TableTest {
 protected:
  static KMatgoDebug& Recorder() { return *KMatgoDebug::Instance(); }

  void OpenReplayOf(const QString& id) {
    ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
    Step(1.5);
    Click("LobbyMain/Selector/Matgo");
    Step(0.5);
    Click("WindowMatgo/Panel/ButtonReplays");
    Step(0.5);
    Click("KMatgoDebugList.root/" + id + "/Button");
    ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }));
    Step(1.1);
  }

  QList<Sprite> Shown(const QString& path) const {
    QList<Sprite> sprites;
    for (const SceneObject& card : At("KMatgoDebug/Window/" + path).Children()) sprites << card.GetSprite();
    return sprites;
  }

  static QList<Sprite> SpritesOf(const QList<int>& cards) {
    QList<Sprite> sprites;
    for (const int card : cards) sprites << CardSprite(card);
    return sprites;
  }

  void ExpectShown(const FrameData& frame) const {
    EXPECT_EQ(Text("KMatgoDebug/Window/TextStatus"), NameOf(frame.action));
    for (int slot = 0; slot < FLOORTOT; ++slot) {
      EXPECT_EQ(Shown(QString("Floor/%1").arg(slot)), SpritesOf(ReadFloor(frame.floor)->at(slot)));
    }
    for (int seat = 0; seat < kSeats; ++seat) {
      const FramePlayer& player = frame.framePlayer.at(seat);
      const QString root = QString("%1/").arg(seat + 1);
      QList<int> hand = *ParseList(player.mypae);
      // The opponent's cards are drawn face down, so its row is compared by length alone: four
      // cards in the log become four backs.
      if (seat == kOpponentSeat) hand.fill(kHiddenCard);
      EXPECT_EQ(Shown(root + "My"), SpritesOf(hand));
      for (const EatPae pae : kPiles)
        EXPECT_EQ(Shown(root + PileRowName(pae)), SpritesOf(*ParseList(player.Pile(pae))));
    }
  }

  void LeaveReplay() {
    Click("KMatgoDebug/ButtonLobby");
    ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
    // directGame and debugMode live in singletons that outlast the scene, so leaving the replay
    // has to reset both.
    EXPECT_FALSE(ProjectInfo::Instance()->directGame);
    EXPECT_EQ(MyInfo::Instance()->debugMode, "");
  }
};

TEST_F(Replay, AStoredGameReplaysFrameForFrameAndTheNextTableIsOnlineAgain) {
  OpenOnline();
  Click("KTableCtrl.cpuGameButton");
  PlayGame(OnlineRules(), Player::Clicks);
  // A copy, because opening the replay later loads frames into this same recorder.
  const QList<FrameData> frames = Recorder().frameDatas;
  const QString id = Recorder().gameID;
  const GameState end = OnlineRules().State();
  ASSERT_GT(frames.size(), 30);
  EXPECT_EQ(frames.last().framePlayer[0].kEat, ListText(NumbersOf(end.users[0].광버퍼)));
  EXPECT_EQ(frames.last().framePlayer[1].fEat, ListText(NumbersOf(end.users[1].띠버퍼)));
  for (int slot = 0; slot < FLOORTOT; ++slot)
    EXPECT_EQ(ReadFloor(frames.last().floor)->at(slot), FloorSlot(slot));

  Click("KTableCtrl/Tools/ButtonRecord");
  Click("KMatgoDebug/Panel/ButtonUpload");
  // A second press after the click must not store the game twice: the count below expects one
  // request.
  Recorder().PressUpload();
  Step(0.5);
  EXPECT_EQ(TakeAlert(), "게임을 저장했습니다.");
  EXPECT_EQ(std::ranges::count(Server().page_requests, QString("GameLogs.aspx"), &server::PageRequest::page),
            1);

  OpenReplayOf(id);
  ASSERT_TRUE(Recorder().frameDatas == frames);
  for (const FrameData& frame : frames) {
    ExpectShown(frame);
    if (HasFailure()) return;
    Click("KMatgoDebug/Panel/Next");
  }
  // Next was clicked once per frame, the last included, so the window has wrapped round to the
  // first frame. Back then wraps the other way.
  ExpectShown(frames.first());
  Click("KMatgoDebug/Panel/Back");
  ExpectShown(frames.last());

  LeaveReplay();
  Step(1.5);
  OpenOnline();
}

TEST_F(Replay, ADamagedLogLeavesTheWindowClosed) {
  EnterLobby();
  Server().pages.Replace("GameLogList.aspx", "torn^2026-01-02#");
  // The first frame is whole, but the second, after the ^, breaks off behind its floor, and that
  // is enough to refuse the whole log.
  Server().pages.Replace("GameLogs.aspx", "1@0,4,&@@1,####@####^3@0,4");
  OpenReplayOf("torn");
  EXPECT_FALSE(Visible("KMatgoDebug/Window"));
  EXPECT_TRUE(Shows("기보를 불러올 수 없습니다"));
  LeaveReplay();
}

TEST_F(Replay, HearsNoGameAndEndsForGoodWithTheLink) {
  EnterLobby();
  Server().pages.Replace("GameLogList.aspx", "any^2026-01-02#");
  OpenReplayOf("any");
  Receive(S_PT_MATGO_FINAL_SCORE().ToText());
  Receive(S_PT_MATGO_GAME_RESET().ToText());

  Server().DisconnectAll();
  Step(0.5);
  Click("WebSocketClientMgr.netErrorPanel/Panel/ReLogin");
  Step(0.5);

  EnterLobby();
  OpenOnline();
  EXPECT_FALSE(Recorder().replaying);
}

TEST(FrameLog, ReadsWhatItWritesAndRefusesDamage) {
  // Frames are parted by ^ and fields by @: action, floor, card, then the two players. A floor
  // entry starts with its slot and ends in &, so "1,7,48,&" puts 7 and 48 on slot 1. A player is a
  // hand and four piles parted by #.
  const QString log = "1@0,&1,7,48,&@@1,2,#0,###3,@0,0,####^5@@44@####@####";
  ASSERT_TRUE(ReadFrames(log));
  EXPECT_EQ(WriteFrames(*ReadFrames(log)), log);

  for (const char* damaged : {"", "-1", "x@@@####@####", "1@@@####", "1@@@####@###", "1@12,3,&@@####@####",
                              "1@0,52,&@@####@####", "1@@@#x,###@####", "1@@@####@####^"}) {
    EXPECT_FALSE(ReadFrames(damaged)) << damaged;
  }
}

TEST_F(Replay, ALongSittingKeepsOnlyItsLatestGames) {
  OpenScripted();
  for (int game = 0; game < KMatgoDebug::kMostGames + 2; ++game) {
    Recorder().GiveCards();
    Recorder().PaeFloorHit(game);
  }
  EXPECT_EQ(Recorder().frameDatas.size(), 2 * KMatgoDebug::kMostGames);
  // A game adds a deal frame and a hit frame. Games 0 and 1 have been dropped, so index 1 is the
  // hit of game 2.
  EXPECT_EQ(Recorder().frameDatas[1].pae, "2");
}

}  // namespace
}  // namespace Matgo
