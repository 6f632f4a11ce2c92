/*
 * Plays whole games through the real screen, offline and online, with a player who clicks or one
 * who lets each time limit run out. PlayGame compares the table with the referee's state as it
 * goes and counts the turns in turnsCompared; the minimum counts here make sure that real play
 * took place. Around that, the cases check money, rematches, leftover objects and idle drawing.
 */
#include <QtQuick/QQuickWindow>

#include "matgo/table/k_table_postions.h"
#include "platform/stage.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "support/matgo_test.h"

namespace Matgo {
namespace {

// Counts the window's requests to be drawn.
class DrawRequests : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++count;
    // Passes the event on, so counting does not keep the window from being drawn.
    return false;
  }

  int count = 0;
};

class WholeGame : public TableTest {
 protected:
  void ExpectMoneyOf(const Referee& rules) const {
    for (int seat = 0; seat < kSeats; ++seat) {
      EXPECT_EQ(Text(QString("KTableCtrl/Player%1/Info/TextMoney").arg(seat)),
                MyInfo::GetMoneyString(static_cast<double>(rules.State().users.at(seat).money)));
    }
  }

  void PlayOffline(Player player) {
    Click("KMatgoServer.startButton");
    PlayGame(OfflineRules(), player);
    ExpectMoneyOf(OfflineRules());
    // A sleeping player leaves the score panel to its own time limit; either way the start button
    // must come back.
    if (player == Player::Clicks) Click("KMatgoScore/Panel/ButtonClose");
    ASSERT_TRUE(StepUntil([this] { return Visible("KMatgoServer.startButton"); }));
    Step(0.1);
  }

  // The driver draws nothing by itself, so what has changed before is drawn here first.
  int DrawRequestsWithin(double seconds) {
    QQuickWindow& window = Stage::Instance().Window();
    // Processing the events after this grab delivers requests that are already queued, before the
    // counter is attached.
    window.grabWindow();
    QCoreApplication::processEvents();
    DrawRequests requests;
    window.installEventFilter(&requests);
    Step(seconds);
    return requests.count;
  }

  static qsizetype ObjectCount() {
    return SceneMgr::Instance()->CurrentRoot().Raw()->findChildren<QObject*>().size();
  }
};

TEST_F(WholeGame, OfflineTheTableFollowsTheRulesAndKeepsNothingOfAGame) {
  OpenOffline({"--set", "KMatgoServer.arrangeDeal=false"});
  PlayOffline(Player::Clicks);
  Step(4);
  // Measured after a first game, so objects that are created once and kept do not count as left
  // behind.
  const qsizetype afterOneGame = ObjectCount();

  for (int game = 0; game < 3 && !HasFailure(); ++game) PlayOffline(Player::Clicks);
  Step(4);
  EXPECT_EQ(ObjectCount(), afterOneGame);
  EXPECT_GT(turnsCompared, 40);
  EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(WholeGame, OfflineByTimeOutsAloneFromTheArrangedOpening) {
  OpenOffline({"--set", "window=720x1280"});
  PlayOffline(Player::Sleeps);
  EXPECT_GT(turnsCompared, 8);
}

TEST_F(WholeGame, OnlineAgainstTheComputerWithARematchAndThenLeaving) {
  OpenOnline();
  Click("KTableCtrl.cpuGameButton");
  ASSERT_TRUE(StepUntil([this] { return Visible("KFirstSelect/Panel"); }));
  Step(0.3);
  Click("KFirstSelect/Panel/Cards/2");

  // Button1 accepts the rematch and leads to a second game; Button2 declines it, which must end in
  // the lobby.
  for (const char* answer : {"Button1", "Button2"}) {
    PlayGame(OnlineRules(), Player::Clicks);
    ExpectMoneyOf(OnlineRules());
    Click("KMatgoScore/Panel/ButtonClose");
    ASSERT_TRUE(StepUntil([this] { return Visible("KMessageBox/SelectRematch/Panel"); }));
    Step(0.3);
    Click(QString("KMessageBox/SelectRematch/Panel/") + answer);
  }
  EXPECT_GT(turnsCompared, 16);
  EXPECT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
}

TEST_F(WholeGame, OnlineByTimeOutsAloneEndsInTheLobby) {
  OpenOnline({"--seed", "5"});
  Click("KTableCtrl.cpuGameButton");
  PlayGame(OnlineRules(), Player::Sleeps);
  EXPECT_GT(turnsCompared, 8);
  EXPECT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
}

TEST_F(WholeGame, NothingAsksToBeDrawnWhileNothingMoves) {
  OpenOffline();
  Click("KMatgoServer.startButton");
  // The deal has to be counted first, or the zero at the end could come from a counter that hears
  // nothing.
  EXPECT_GT(DrawRequestsWithin(4), 0);
  PlayGame(OfflineRules(), Player::Clicks);
  Step(4);
  EXPECT_EQ(DrawRequestsWithin(3), 0);
}

}  // namespace
}  // namespace Matgo
