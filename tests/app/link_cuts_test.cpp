// Cuts the link to the server right after each kind of message that a scene can be sent: those that the local
// server sends there, and the others from a script.
// docs/testing.md says how to cut after every kind.
#include "app/journey.h"
#include "link/web_socket_client_mgr.h"
#include "matgo/messages/messages.h"
#include "platform/busy_flag.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/project_info.h"
#include "support/message_log.h"

namespace {

// Kinds of message cut after in each scene, unless CARDROOM_CUTS asks for more.
constexpr int kShortRun = 1;
// Rounds of play in which a kind that the server sends only now and then is waited for.
constexpr int kRoundsForAKind = 3;
const QString kNetErrorPanel = "WebSocketClientMgr.netErrorPanel/Panel";

// Thrown into whatever the test was doing at the first frame after the cut.
struct LinkCut {};

enum class Where { Lobby, CashTable, SitAndGo, Tournament, Matgo, Monitor };

void PrintTo(Where where, std::ostream* out) {
  constexpr std::array kNames = {"Lobby", "CashTable", "SitAndGo", "Tournament", "Matgo", "Monitor"};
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
    // The message sets that the scene can be sent, besides the main block.
    bool game = true;
    bool tournament = true;
    bool matgo = false;
  };

  void SetUp() override {
    Begin("local", {QString("SceneMgr.useSceneLoading=%1").arg(seed % 2 == 1 ? "true" : "false")});
    messages_ = &MessageLog::Attach();
    ReachCredentials();
  }

  Place Here() {
    const auto signIn = [this] { SignInAsOperator(); };
    switch (GetParam()) {
      case Where::Lobby:
        return {kLobbyScene, signIn, [this] { LookAroundTheLobby(); }, /*game=*/false};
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
                [this] { PlayMatgoGame(); },
                /*game=*/false,
                /*tournament=*/false,
                /*matgo=*/true};
      case Where::Monitor:
        return {kMonitorScene,
                [=, this] {
                  signIn();
                  driver->Key("F8");
                  AwaitScene(kMonitorScene);
                },
                [this] { Step(5); },
                /*game=*/false};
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

  // A message of every kind that the scene can be sent, with every field empty or zero.
  static QStringList Blanks(const Place& place) {
    QStringList texts;
    const auto add = [&](int id, const QString& text) {
      if (id >= TournaProtocol ? place.tournament : id < GameProtocol || place.game) texts << text;
    };
#define MESSAGE(name, id, fields) add(id, S_##name{}.ToText());
#include "protocol/catalogue.def"
#undef MESSAGE
    if (!place.matgo) return texts;
#define MESSAGE(name, id, fields) texts << Matgo::S_##name{}.ToText();
#include "matgo/messages/matgo.def"
#undef MESSAGE
    return texts;
  }

  // The first time that the scene is given a message of kind `id`, the server hangs up; `provoke` goes on
  // until then, and is ended by it. False if no such message came.
  bool CutAfter(const Place& place, int id, const Steps& provoke) {
    SCOPED_TRACE(testing::Message() << "cut after message " << id);
    cut_ = false;
    messages_->onMessage = [&](const Packet& packet) {
      if (cut_ || packet.Id() != id || Scene() != place.scene) return;
      Server().DisconnectAll();
      cut_ = true;
    };
    driver->beforeFrame = [this] {
      if (cut_) throw LinkCut();
    };
    try {
      provoke();
    } catch (const LinkCut&) {
    } catch (const DriverError&) {
      // Within the frame of the cut, what was being clicked may already be going.
      if (!cut_) throw;
    }
    driver->beforeFrame = nullptr;
    messages_->onMessage = nullptr;
    if (!cut_) {
      std::printf("Message %d did not come\n", id);
      HangUp();
      return false;
    }

    EXPECT_TRUE(StepUntil([this] { return Visible(kNetErrorPanel); }, 1)) << TakeAlert().toStdString();
    SignInAgain();
    return true;
  }

  // Plays until the server sends a message of kind `id`.
  bool CutAfterServers(const Place& place, int id) {
    return CutAfter(place, id, [&] {
      for (int round = 0; round < kRoundsForAKind && !cut_; ++round) {
        if (round > 0) HangUp();
        place.enter();
        place.play();
      }
      // The server's cards and timing bring some kinds only now and then, such as antes at a late level.
      if (!cut_) std::printf("Not in %d rounds: ", kRoundsForAKind);
    });
  }

  // Hands the scene `text` as if the server had sent it.
  bool CutAfterScripted(const Place& place, const QString& text) {
    return CutAfter(place, Packet(text).Id(), [&] {
      place.enter();
      WebSocketClientMgr::Instance()->GetWebClient(0).readQue.Push(text);
      Step(1);
    });
  }

  // The server hangs up of itself.
  void HangUp() {
    Server().DisconnectAll();
    ASSERT_TRUE(StepUntil([this] { return Visible(kNetErrorPanel); }, 1));
    SignInAgain();
  }

  // From the network-error panel to the login panel, with the server done with what was being played.
  void SignInAgain() {
    ResetOperator();
    // What the server said last is shown over the panel, and is read first.
    AgreeToAlerts();
    Press(kNetErrorPanel + "/ReLogin");
    AwaitScene(kStartScene);
    EXPECT_EQ(BusyFlag::SetAnywhere(), 0);
    ReachCredentials();
  }

  // Takes `count` of `all`, spread along them; another seed takes others.
  template <class T>
  QList<T> Some(const QList<T>& all) const {
    const int wanted = std::max(qEnvironmentVariableIntValue("CARDROOM_CUTS"), kShortRun);
    const qsizetype count = std::min<qsizetype>(wanted, all.size());
    QList<T> some;
    for (qsizetype i = 0; i < count; ++i) some << all[(seed + i * all.size() / count) % all.size()];
    return some;
  }

  void LookAroundTheLobby() {
    for (const Errand& errand : Errands(kOperatorPassword)) Run(errand);
    for (const char* list : {"Matgo", "SitAndGo", "Tournament", "Holdem"})
      Press(QString("LobbyMain/Selector/") + list);
  }

 private:
  MessageLog* messages_ = nullptr;
  bool cut_ = false;
};

TEST_P(LinkCuts, AfterEachKindOfMessageTheErrorPanelLeadsBackToATable) {
  const Place place = Here();
  const QList<int> kinds = Record(place);
  ASSERT_FALSE(kinds.isEmpty());
  QStringList ids;
  for (const int id : kinds) ids << QString::number(id);
  std::printf("The server sent the kinds %s\n", qPrintable(ids.join(' ')));
  int made = 0;
  for (const int id : Some(kinds)) {
    if (HasFatalFailure()) return;
    made += CutAfterServers(place, id) ? 1 : 0;
  }
  EXPECT_GT(made, 0);

  // The kinds that the local server does not send come from a script.
  QStringList blanks = Blanks(place);
  blanks.removeIf([&](const QString& text) { return kinds.contains(Packet(text).Id()); });
  for (const QString& text : Some(blanks)) {
    if (HasFatalFailure()) return;
    EXPECT_TRUE(CutAfterScripted(place, text));
  }

  ASSERT_FALSE(HasFatalFailure());
  SignInAsOperator();
  SitAtCashTable();
  EXPECT_FALSE(ProjectInfo::Instance()->directGame);
  PlayCashHand();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, LinkCuts,
                         testing::Values(Where::Lobby, Where::CashTable, Where::SitAndGo, Where::Tournament,
                                         Where::Matgo, Where::Monitor),
                         [](const testing::TestParamInfo<Where>& info) {
                           return testing::PrintToString(info.param);
                         });

}  // namespace
