// Cuts the link to the server right after each kind of message that the local server sends in each scene.
// docs/testing.md says how to cut after every kind.
#include "app/journey.h"
#include "platform/busy_flag.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/project_info.h"
#include "support/message_log.h"

namespace {

// Kinds of message cut after in each scene, unless CARDROOM_CUTS asks for more.
constexpr int kShortRun = 2;
// A kind that a round of play did not bring is waited for in this many more.
constexpr int kRoundsForAKind = 3;
constexpr double kLongestGameSeconds = 7200;
constexpr server::Money kWallet = 5'000'000;
const QString kOperator = "operator";
const QString kOperatorPassword = "operator1234";
const QString kNetErrorPanel = "WebSocketClientMgr.netErrorPanel/Panel";

// Thrown into whatever the test was doing at the first frame after the cut.
struct LinkCut {};

enum class Where { Lobby, CashTable, SitAndGo, Tournament, Matgo };

void PrintTo(Where where, std::ostream* out) {
  constexpr std::array kNames = {"Lobby", "CashTable", "SitAndGo", "Tournament", "Matgo"};
  *out << kNames.at(static_cast<size_t>(where));
}

class LinkCuts : public Journey, public testing::WithParamInterface<Where> {
 protected:
  using Steps = std::function<void()>;

  // How the user gets to a scene from the login panel, and what makes the server talk there.
  struct Place {
    int scene;
    Steps enter;
    Steps play;
  };

  void SetUp() override {
    Begin("local", {QString("SceneMgr.useSceneLoading=%1").arg(seed % 2 == 1 ? "true" : "false")});
    messages_ = &MessageLog::Attach();
    ReachCredentials();
  }

  Place Here() {
    const auto signIn = [this] { SignInWith(kOperator, kOperatorPassword); };
    switch (GetParam()) {
      case Where::Lobby:
        return {kLobbyScene, signIn, [this] { LookAroundTheLobby(); }};
      case Where::CashTable:
        return {kTableScene,
                [=, this] {
                  signIn();
                  SitAtCashTable();
                },
                [this] {
                  PlayCashHand();
                  // The winner is told after the hand is booked.
                  Step(10);
                }};
      case Where::SitAndGo:
        return {kTableScene,
                [=, this] {
                  signIn();
                  EnterSitAndGo();
                },
                [this] { PlaySitAndGo(); }};
      case Where::Tournament:
        return {kTableScene,
                [=, this] {
                  signIn();
                  EnterTournament();
                },
                [this] { Step(75); }};
      case Where::Matgo:
        return {kTableScene,
                [=, this] {
                  signIn();
                  EnterMatgoRoom();
                },
                [this] { PlayMatgoGame(); }};
    }
    return {};
  }

  // The kinds of message that the scene is sent, in the order of their first arrival.
  QList<int> Record(const Place& place) {
    QList<int> kinds;
    messages_->onMessage = [&](const Packet& packet) {
      if (Scene() == place.scene && !kinds.contains(packet.Id())) kinds << packet.Id();
    };
    place.enter();
    place.play();
    messages_->onMessage = nullptr;
    HangUp();
    return kinds;
  }

  // The first time that the scene is given a message of kind `id`, the server hangs up. False if none came.
  bool CutAfter(const Place& place, int id) {
    SCOPED_TRACE(testing::Message() << "cut after message " << id);
    bool cut = false;
    messages_->onMessage = [&](const Packet& packet) {
      if (cut || packet.Id() != id || Scene() != place.scene) return;
      Server().DisconnectAll();
      cut = true;
    };
    driver->beforeFrame = [&] {
      if (cut) throw LinkCut();
    };
    try {
      for (int round = 0; round < kRoundsForAKind && !cut; ++round) {
        if (round > 0) HangUp();
        place.enter();
        place.play();
      }
    } catch (const LinkCut&) {
    } catch (const DriverError&) {
      // Within the frame of the cut, what was being clicked may already be going.
      if (!cut) throw;
    }
    driver->beforeFrame = nullptr;
    messages_->onMessage = nullptr;
    if (!cut) {
      // The server's cards and timing bring some kinds only now and then, such as antes at a late level.
      std::printf("Message %d did not come again in %d rounds\n", id, kRoundsForAKind);
      HangUp();
      return false;
    }

    EXPECT_TRUE(StepUntil([this] { return Visible(kNetErrorPanel); }, 1)) << TakeAlert().toStdString();
    SignInAgain();
    return true;
  }

  // The server hangs up of itself.
  void HangUp() {
    Server().DisconnectAll();
    ASSERT_TRUE(StepUntil([this] { return Visible(kNetErrorPanel); }, 1));
    SignInAgain();
  }

  // From the network-error panel to the login panel, with the server done with what was being played.
  void SignInAgain() {
    Server().clock.Advance(kLongestGameSeconds);
    Server().accounts.FindById(kOperator)->money = kWallet;
    // What the server said last is shown over the panel, and is read first.
    AgreeToAlerts();
    Press(kNetErrorPanel + "/ReLogin");
    AwaitScene(kStartScene);
    EXPECT_EQ(BusyFlag::SetAnywhere(), 0);
    ReachCredentials();
  }

  void LookAroundTheLobby() {
    for (const Errand& errand : Errands(kOperatorPassword)) Run(errand);
    for (const char* list : {"Matgo", "SitAndGo", "Tournament", "Holdem"})
      Press(QString("LobbyMain/Selector/") + list);
  }

  void EnterTournament() {
    const QString entry = "WindowTournament.rootItem/0/";
    Do({{"LobbyMain/Selector/Tournament"},
        {entry + "Row"},
        {entry + "Card/ButtonApply"},
        {"GAlertBox/Panel/OK"}});
    AgreeToAlerts();
    Press(entry + "Card/ButtonEnter");
    AwaitScene(kTableScene);
  }

 private:
  MessageLog* messages_ = nullptr;
};

TEST_P(LinkCuts, AfterEachKindOfMessageTheErrorPanelLeadsBackToATable) {
  const Place place = Here();
  const QList<int> kinds = Record(place);
  ASSERT_FALSE(kinds.isEmpty());

  const int wanted = std::max(qEnvironmentVariableIntValue("CARDROOM_CUTS"), kShortRun);
  const int cuts = std::min<int>(wanted, kinds.size());
  QStringList ids;
  for (const int id : kinds) ids << QString::number(id);
  std::printf("Cutting after %d of the kinds %s\n", cuts, qPrintable(ids.join(' ')));
  // The short run takes kinds from all along the traffic, and another seed takes others.
  int made = 0;
  for (int cut = 0; cut < cuts && !HasFatalFailure(); ++cut)
    made += CutAfter(place, kinds[(seed + cut * kinds.size() / cuts) % kinds.size()]) ? 1 : 0;
  EXPECT_GT(made, 0);

  ASSERT_FALSE(HasFatalFailure());
  SignInWith(kOperator, kOperatorPassword);
  SitAtCashTable();
  EXPECT_FALSE(ProjectInfo::Instance()->directGame);
  PlayCashHand();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, LinkCuts,
                         testing::Values(Where::Lobby, Where::CashTable, Where::SitAndGo, Where::Tournament,
                                         Where::Matgo),
                         [](const testing::TestParamInfo<Where>& info) {
                           return testing::PrintToString(info.param);
                         });

}  // namespace
