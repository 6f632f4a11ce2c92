// One user's whole way through the client, over real sockets.
#include "app/journey.h"

#include "dialogs/shop/shop_dlg.h"
#include "platform/device.h"
#include "platform/stage.h"
#include "protocol/messages.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

namespace {

// One run of the journey: `config` names the settings file and `settings` holds the KEY=VALUE
// overrides that Begin passes on with --set.
struct Build {
  std::string name;
  QString config;
  QStringList settings;
};

// GoogleTest prints the parameter through this, and the suite uses that print as the test's name.
// Names must therefore be unique and made of letters, digits and underscores.
void PrintTo(const Build& build, std::ostream* out) { *out << build.name; }

const Build kBuilds[] = {
    {"Desktop", "local", {}},
    {"PublicPhoneUprightInMongolian",
     "public",
     {"GameSetting.orientation=Potrait", "GameSetting.defaultLanguage=mon",
      "SceneMgr.useSceneLoading=false"}},
    {"PhoneBrowserInOneScene",
     "local",
     {"platform=browser", "ProjectSetting.testMobile=true", "SceneMgr.useSceneLoading=false"}},
};

class HostPage : public JSWindowUtil {
 public:
  void CloseGameWindow(bool, bool) override { closed = true; }

  // Static because the test hands the object over to JSWindowUtil and still has to read the flag
  // at the end.
  static inline bool closed = false;
};

class WholeJourney : public Journey, public testing::WithParamInterface<Build> {
 protected:
  void SetUp() override {
    JSWindowUtil::Use(std::make_unique<HostPage>());
    Begin(GetParam().config, GetParam().settings);
  }

  const server::Account& Account() const { return *Server().accounts.FindById(kId); }

  // Takes any open alert first, so an unexpected message fails here, then compares the lobby's
  // figure with the server's account.
  void ExpectTheServersMoney() {
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_EQ(Text("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(Account().money)));
  }

  void RunEveryErrand() {
    for (const Errand& errand : Errands(kExchangePassword)) {
      SCOPED_TRACE(errand.button.toStdString());
      // Cleared for each errand, so that a page called by an earlier visit cannot satisfy this
      // one's check.
      Server().page_requests.clear();
      Run(errand);
      EXPECT_FALSE(Visible(errand.panel));
      if (errand.page.isEmpty()) continue;
      EXPECT_THAT(Server().page_requests,
                  testing::Contains(testing::Field(&server::PageRequest::page, errand.page)));
    }
  }

  void ChatOnTheScreenKeyboard() {
    Press("ChatCtrl.chatFieldGL");
    // Keys of the Korean layout: d k s gives 안 and s u d gives 녕. Shift stays on until pressed
    // again, so shift r gives ㄲ, and after the second shift k makes it 까.
    for (const QString& key : QString("d k s s u d space shift r shift k c l return").split(' ')) {
      Click("GLInputDlg/Panel/Letters/" + key);
    }
    Step(0.3);
    Press("ChatCtrl/ChatRoot/Entry/Send");

    QStringList heard;
    for (const QString& text : Server().messages) {
      if (const Packet packet(text); packet.Id() == PT_GAME_CHAT_ROOM) heard << packet.Text("str");
    }
    // The server must have heard the line exactly once; the next check wants it on the client's
    // screen too.
    EXPECT_THAT(heard, testing::ElementsAre("안녕 까치"));
    EXPECT_TRUE(Shows("안녕 까치"));
  }

  void ExpectNoSecretInTheLog() {
    const QStringList secrets = {kPassword, kExchangePassword, GameSetting::Instance()->adminCode,
                                 FindComponent<ShopDlg>(Among::All)->creditPrefix};
    // An empty log would pass the search for secrets without proving anything.
    EXPECT_THAT(log, testing::Not(testing::IsEmpty()));
    for (const QString& secret : secrets) EXPECT_THAT(log.filter(secret), testing::IsEmpty());
  }
};

TEST_P(WholeJourney, FromRegistrationToTheExit) {
  ReachCredentials();
  Register();
  // Stops the test here if registration failed, since Account() dereferences this lookup.
  ASSERT_TRUE(Server().accounts.FindById(kId));
  SignInWith(kId, kPassword);
  const QSizeF screen = Stage::Instance().Root().Size();
  // The expected values are found by comparing whole setting strings, so these must match the
  // spelling in kBuilds exactly.
  EXPECT_EQ(screen.height() > screen.width(),
            GetParam().settings.contains("GameSetting.orientation=Potrait"));
  EXPECT_EQ(WWWLocated::IsMongolian(), GetParam().settings.contains("GameSetting.defaultLanguage=mon"));
  EXPECT_EQ(Text("LobbyMain.userNickText"), kNick);
  RunEveryErrand();

  SitAtCashTable();
  if (Device::IsBrowser()) ChatOnTheScreenKeyboard();
  PlayCashHand();
  LeaveCashTable();
  ExpectTheServersMoney();

  // A copy, as the account itself changes during the game. Won or lost, the game must leave a
  // different sum.
  const server::Money beforeSitAndGo = Account().money;
  EnterSitAndGo();
  PlaySitAndGo();
  AwaitScene(kLobbyScene);
  EXPECT_NE(Account().money, beforeSitAndGo);
  ExpectTheServersMoney();

  EnterMatgoRoom();
  PlayMatgoGame();
  LeaveMatgoRoom();
  ExpectTheServersMoney();

  Do({{"LobbyMain/Header/Exit"}, {"GAlertBox/Panel/OK"}});
  // In a browser the client asks the host page to close the window; elsewhere it quits by itself.
  EXPECT_TRUE(Device::IsBrowser() ? HostPage::closed : Stage::Instance().HasQuit());
  ExpectNoSecretInTheLog();
}

INSTANTIATE_TEST_SUITE_P(Builds, WholeJourney, testing::ValuesIn(kBuilds), testing::PrintToStringParamName());

}  // namespace
