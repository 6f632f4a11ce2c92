// Records each stretch of the journey, and plays it back damaged while somebody clicks at random.
// docs/testing.md says how to run it for longer.
#include <QDir>
#include <QQuickItem>
#include <QScopedValueRollback>

#include "app/journey.h"
#include "app/vandal.h"
#include "link/web_socket_client_mgr.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/project_info.h"
#include "support/message_log.h"

namespace {

constexpr int kShortRun = 400;
// A scene is entered afresh after this many damaged inputs, so that its sound states are reached again.
constexpr int kMostInARound = 1500;
constexpr int kLongestNote = 4000;
constexpr double kLongestFrameSeconds = 20;

void CollectButtons(QQuickItem& item, QList<SceneObject>& buttons) {
  if (!item.isVisible() || !item.isEnabled()) return;
  if (const SceneObject object(&item); object.IsButton()) return buttons.append(object);
  for (QQuickItem* child : item.childItems()) CollectButtons(*child, buttons);
}

class Faults : public Journey {
 protected:
  using Steps = std::function<void()>;

  void SetUp() override {
    Begin("local", {QString("SceneMgr.useSceneLoading=%1").arg(seed % 2 == 1 ? "true" : "false")});
    // How the client says that it has refused a message.
    for (const char* refusal : {"member \"", "no such ", "A number in a message is out of range"})
      AllowError(refusal);
    honestPages_ = Server().pages;
    ReachCredentials();
  }

  // `enter` leads from the login panel to the scene, and `play` makes the traffic there. `act`, if any, is
  // what the user goes on doing under fire.
  void Withstand(const Steps& enter, const Steps& play, const Steps& act = {}) {
    Record([&] {
      enter();
      play();
    });
    const int wanted = std::max(qEnvironmentVariableIntValue("CARDROOM_FAULTS"), kShortRun);
    while (Damaged() < wanted && !HasFailure()) {
      Recover();
      enter();
      Storm(std::min(wanted, Damaged() + kMostInARound), act);
    }
    std::printf("Damaged %d messages and %d page replies\n", vandal.messages, vandal.replies);

    // Whatever it has been told, the client works again after signing in anew.
    Recover();
    SignInAsOperator();
    SitAtCashTable();
    EXPECT_FALSE(ProjectInfo::Instance()->directGame);
    PlayCashHand();
  }

  // Cuts the link, lets the server finish what was being played, and goes back to the login panel.
  void Recover() {
    Server().DisconnectAll();
    Step(0.1);
    ResetOperator();
    InterceptPages();
    Server().page_requests.clear();
    Server().messages.clear();
    log.clear();
    Sent();
    driver->Call("WebSocketClientMgr.PressNetErrorReLogin");
    Step(0.1);
    while (!TakeAlert().isEmpty()) driver->StepFrame();
    ReachCredentials();
  }

  void ClickAtRandom() {
    constexpr int kAttempts = 12;
    QList<SceneObject> buttons;
    CollectButtons(*Stage::Instance().Root().Item(), buttons);
    // Leaving would only shorten the round.
    buttons.removeIf([](const SceneObject& button) {
      return button.Path().endsWith("Right/ButtonExit") || button.Name() == "Exit";
    });
    for (int attempt = 0; attempt < kAttempts && !buttons.isEmpty(); ++attempt) {
      const SceneObject button = vandal.AnyOf(buttons);
      const QString path = button.Path();
      if (Attempt([&] { driver->Click(button); })) return Note("click " + path);
    }
  }

  // Written at once, so that a crash leaves the inputs that led to it.
  void Note(const QString& input) {
    if (!trail_.isOpen()) {
      const QDir programs(QCoreApplication::applicationDirPath());
      const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
      programs.mkdir("faults");
      trail_.setFileName(programs.filePath(QString("faults/%1-%2.txt").arg(test).arg(seed)));
      trail_.open(QFile::WriteOnly | QFile::Unbuffered);
    }
    trail_.write(input.left(kLongestNote).toUtf8().replace('\n', "\\n") + '\n');
  }

  // Under fire a button may well be missing or covered.
  static bool Attempt(const Steps& steps) {
    try {
      steps();
      return true;
    } catch (const DriverError&) {
      return false;
    }
  }

  Vandal vandal{static_cast<unsigned>(seed)};

 private:
  int Damaged() const { return vandal.messages + vandal.replies; }

  // Keeps what the last scene of `steps` is sent.
  void Record(const Steps& steps) {
    MessageLog& messages = MessageLog::Attach();
    int scene = Scene();
    messages.onMessage = [&](const Packet& packet) {
      if (std::exchange(scene, Scene()) != Scene()) recording_.clear();
      recording_ << packet.Source();
    };
    steps();
    messages.onMessage = nullptr;
  }

  // Takes over every page that has been called since the last time.
  void InterceptPages() {
    const auto answer = [this](const server::PageRequest& request) {
      server::PageReply reply = honestPages_.Answer(request);
      if (!storming_ || vandal.OneIn(3)) return reply;
      reply = vandal.Damage(reply);
      Note(request.page + " " + QString::fromUtf8(reply.body));
      return reply;
    };
    for (const server::PageRequest& request : Server().page_requests)
      Server().pages.Add(request.page, answer);
  }

  void Storm(int until, const Steps& act) {
    const QScopedValueRollback storm(storming_, true);
    const int scene = Scene();
    // Rare damage reaches the late states of a game, and dense damage the odd ones.
    const int rarity = vandal.AnyOf<int>({1, 1, 2, 4});
    WebSocketClient& channel = WebSocketClientMgr::Instance()->GetWebClient(0);
    for (qsizetype next = 0; Damaged() < until && Scene() == scene && channel.Connected && !HasFailure();
         ++next) {
      const QString& message = recording_[next % recording_.size()];
      for (const QString& text : vandal.OneIn(rarity) ? vandal.Damage(message) : QStringList{message}) {
        Note(text);
        channel.readQue.Push(text);
      }
      if (vandal.OneIn(4)) driver->StepFrame();
      if (vandal.OneIn(100)) Step(1);
      if (vandal.OneIn(30)) ClickAtRandom();
      if (act && vandal.OneIn(20)) Attempt(act);
      ASSERT_LT(driver->FrameWork(), kLongestFrameSeconds);
    }
    Step(1);
  }

  QStringList recording_;
  server::Pages honestPages_;
  bool storming_ = false;
  QFile trail_;
};

TEST_F(Faults, AtTheStart) {
  const auto registerAndSignIn = [this] {
    Register();
    Do({{"LobbyLogin.idField", kId}, {"LobbyLogin.passField", kPassword}, {"LobbyLogin/Panel/Login"}});
  };
  const auto startAgain = [&] {
    TakeAlert();
    if (!vandal.OneIn(3)) return;
    if (vandal.OneIn(2)) return Register();
    SceneMgr::Instance()->SetScene(kStartScene);
    Step(2);
  };
  Withstand([] {}, registerAndSignIn, startAgain);
}

TEST_F(Faults, InTheLobby) {
  const QList<Errand> errands = Errands(kOperatorPassword);
  const QStringList lists = {"Matgo", "SitAndGo", "Tournament", "Holdem"};
  const auto lookAround = [&] {
    for (const Errand& errand : errands) Run(errand);
    Press("LobbyMain/Dock/GameLog");
    driver->Click(At("GameLogDlg.root").Child(0));
    Step(0.4);
    Press("GameLogDlg/View/Window/ButtonExit");
    if (Visible("GameLogDlg/List")) Press("GameLogDlg/List/Window/ButtonExit");
    for (const QString& list : lists) Press("LobbyMain/Selector/" + list);
  };
  const auto visit = [&] {
    TakeAlert();
    SceneMgr::Instance()->ResetDialogs();
    for (const char* window : {"GameLogDlg/View", "GameLogDlg/List"}) At(window).SetActive(false);
    const Errand errand = vandal.AnyOf(errands);
    Press("LobbyMain/" + (vandal.OneIn(4) ? "Selector/" + vandal.AnyOf(lists) : errand.button));
    if (vandal.OneIn(2)) Do(errand.actions);
    do {
      AgreeToAlerts();
      ClickAtRandom();
      Step(0.1);
    } while (!vandal.OneIn(4));
  };
  // A hand for the history.
  SignInAsOperator();
  SitAtCashTable();
  PlayCashHand();
  Recover();
  Withstand([this] { SignInAsOperator(); }, lookAround, visit);
}

TEST_F(Faults, AtACashTable) {
  const auto enter = [this] {
    SignInAsOperator();
    SitAtCashTable();
  };
  Withstand(enter, [this] {
    PlayCashHand();
    Step(10);
  });
}

TEST_F(Faults, InASitAndGo) {
  const auto enter = [this] {
    SignInAsOperator();
    EnterSitAndGo();
  };
  Withstand(enter, [this] { PlaySitAndGo(); });
}

TEST_F(Faults, InATournament) {
  const auto enter = [this] {
    SignInAsOperator();
    EnterTournament();
  };
  Withstand(enter, [this] { Step(75); });
}

TEST_F(Faults, AtTheMonitor) {
  const auto enter = [this] {
    SignInAsOperator();
    driver->Key("F8");
    AwaitScene(kMonitorScene);
  };
  Withstand(enter, [this] { Step(5); });
}

TEST_F(Faults, AtTheMatgoTable) {
  const auto enter = [this] {
    SignInAsOperator();
    EnterMatgoRoom();
  };
  Withstand(enter, [this] { PlayMatgoGame(); });
}

TEST_F(Faults, InAReplay) {
  SignInAsOperator();
  EnterMatgoRoom();
  PlayMatgoGame();
  const QString frames = driver->Call("KMatgoDebug.SaveFrames").toString();
  driver->Call("KMatgoDebug.PressUpload");
  Step(1);
  Recover();

  const auto enter = [this] {
    SignInAsOperator();
    Do({{"LobbyMain/Selector/Matgo"}, {"WindowMatgo/Panel/ButtonReplays"}});
    driver->Click(At("KMatgoDebugList.root").Child(0)["Button"]);
    AwaitScene(kTableScene);
  };
  const auto turnPages = [this] {
    for (int frame = 0; frame < 10; ++frame) Click("KMatgoDebug/Panel/Next");
  };
  const auto loadAgain = [&] {
    const QString damaged = QString::fromUtf8(vandal.Damage(server::PageReply(frames)).body);
    Note("frames " + damaged);
    driver->Call("KMatgoDebug.LoadFrames", {damaged});
    turnPages();
  };
  Withstand(enter, turnPages, loadAgain);
}

}  // namespace
