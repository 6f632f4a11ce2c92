/*
 * Follows the program from launch to the login window, the lobby or its closing, along each way it
 * can be started: plain, by command line, as a secondary window, in direct mode and from a browser
 * page. Most tests launch first, then alter the server's pages or connections, and step the scene
 * until an alert, a window or a scene number shows the outcome. RefusalTest adds the road on which
 * a sign-in without the login window is turned down. The last two tests work on the page address
 * and its cipher.
 */
#include <QTcpServer>

#include "link/url_parameters.h"
#include "platform/screen.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"
#include "support/scene_test.h"

namespace {

using server::PageReply;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPanel[] = "WebSocketClientMgr.netErrorPanel/Panel";
constexpr char kNoServer[] = "서버에 접속할 수 없습니다!";
constexpr char kRefused[] = "아이디나 패스워드가 일치하지 않습니다.";
constexpr double kLoadSeconds = 0.5;

class StartUpTest : public SceneTest {
 protected:
  // Returns false when the scene has not come up within the limit, so a test can also assert that
  // it is not reached.
  bool ReachesScene(int scene) {
    return StepUntil([scene] { return Scene() == scene; }, 10);
  }

  void HandOverQuery(const QString& query) {
    // The address has eight parts divided by bars. Seven bars leave the first seven empty and make
    // the query the eighth.
    driver->Call("URLParameters.SetAddressComponents", {"|||||||" + query});
  }
};

TEST_F(StartUpTest, ReadsThePagesAndOpensTheLoginWindow) {
  Launch({"--local", "--set", "GameSetting.connection=TestServer", "--set", "ProjectSetting.bundleVersion=2",
          "--set", "GameSetting.orientation=Potrait", "--set", "GameSetting.testCasinoRoot="});
  // Replaced after the launch but before the scene is stepped on to the login, so it is in place
  // when the page is fetched. Only the part before the comma counts: "1.5,other" gives version
  // 1.5.
  Server().pages.Replace("Version.aspx", "1.5,other");
  ReachLogin();
  EXPECT_EQ(MyInfo::Instance()->ip, "127.0.0.1");
  EXPECT_EQ(ProjectInfo::Instance()->appVersion, 1.5f);
  EXPECT_EQ(Text("LobbyLogin.versionText"), "Version 2");
  EXPECT_TRUE(Visible("Intro.withTestServer"));
  EXPECT_EQ(WWWLocated::casinoRoot, Server().WebRoot());
  EXPECT_EQ(Screen::Size(), QSize(720, 1280));
}

TEST_F(StartUpTest, AFailedAddressPageIsShownAndTheRoadGoesOn) {
  Launch({"--local"});
  Server().pages.Replace("GetUserIP.aspx", PageReply::Error(500));
  ReachLogin();
  EXPECT_EQ(TakeAlert(), "HTTP error 500");
  // Without an address the ip stays empty, but the failure costs no more than an alert: ReachLogin
  // has already succeeded.
  EXPECT_EQ(MyInfo::Instance()->ip, "");
}

// Each parameter pairs the reply of the version page with the opening words of the alert it must
// lead to.
class VersionGateTest : public SceneTest,
                        public testing::WithParamInterface<std::pair<PageReply, const char*>> {};

TEST_P(VersionGateTest, ShowsItsNoticeAndQuits) {
  Launch({"--local"});
  Server().pages.Replace("Version.aspx", GetParam().first);
  Step(3);
  EXPECT_FALSE(Visible("LobbyLogin.idField"));
  // The program must still be running here, because it quits when the notice is closed and not
  // when it appears. TakeAlert does the closing, so the two quit checks have to stand on either
  // side of it.
  EXPECT_FALSE(Stage::Instance().HasQuit());
  EXPECT_THAT(TakeAlert().toStdString(), testing::StartsWith(GetParam().second));
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

// A version of 1.1 brings the update notice. A version of 0, a reply that is no number and a
// failed page all bring the maintenance notice.
INSTANTIATE_TEST_SUITE_P(Replies, VersionGateTest,
                         testing::Values(std::pair(PageReply("1.1,"), "업데이트 안내"),
                                         std::pair(PageReply("0,"), "서버 점검"),
                                         std::pair(PageReply("<html>"), "서버 점검"),
                                         std::pair(PageReply::Error(404), "서버 점검")));

TEST_F(StartUpTest, AnAbsentServerGivesTheAlertAndNoPanelAndTheLogNoSecret) {
  // Port 1 stands for a server that is not there. The address carries a secret as user information
  // and another in its query, and the logged form must have lost both while keeping host, port and
  // path.
  Launch({"--local", "--set", "GameSetting.serverURL=user:secret@127.0.0.1:1/?key=secret"});
  Step(6);
  EXPECT_EQ(TakeAlert(), kNoServer);
  EXPECT_FALSE(Visible(kPanel));
  EXPECT_THAT(log.filter("ConnectToServer:"), ElementsAre("ConnectToServer:ws://127.0.0.1:1/"));
  EXPECT_THAT(log.filter("secret"), IsEmpty());
}

TEST_F(StartUpTest, ASilentServerIsGivenUpAfterTwelvePolls) {
  Launch({"--local"});
  // Listens but never answers, so the connection opens and the WebSocket handshake stays pending.
  // That differs from an absent server, where the connection is refused.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  // The system picks the port when listening starts, so the address can only be set after the
  // launch, and before the program connects.
  GameSetting::Instance()->serverURL = QString("127.0.0.1:%1").arg(silent.serverPort());
  // Time is counted from the connection attempt. The alert must be absent after 3.5 seconds and
  // present at 3.7, which pins the moment of giving up to a narrow span.
  ASSERT_TRUE(StepUntil([this] { return !log.filter("ConnectToServer:").isEmpty(); }));
  Step(3.5);
  EXPECT_EQ(TakeAlert(), "");
  Step(0.2);
  EXPECT_EQ(TakeAlert(), kNoServer);
}

TEST_F(StartUpTest, AHangUpDuringTheLoginShowsThePanelWhichLeadsBackIn) {
  ReachLogin();
  Type("LobbyLogin.idField", "demo");
  Type("LobbyLogin.passField", "demo1234");
  // Pressed through a direct call, with the hang-up following at once and no step between them
  // written here, so the connection drops while the login is still open.
  driver->Call("LobbyLogin.PressLogin");
  Server().DisconnectAll();
  Step(2);
  ASSERT_EQ(Scene(), 0);

  Click(kPanel + QString("/ReLogin"));
  Step(0.1);
  SignIn();
  EXPECT_FALSE(Visible(kPanel));
}

TEST_F(StartUpTest, DirectModeTouchesNeitherPagesNorSocket) {
  // The start scene stands in for the table scene, so scene 2 can be reached without a real table
  // being loaded.
  Launch({"--local", "--set", "Intro.directGoGame=true", "--set", "SceneMgr.tableScene=Intro"});
  EXPECT_TRUE(ReachesScene(2));
  EXPECT_TRUE(ProjectInfo::Instance()->directGame);
  EXPECT_THAT(Server().page_requests, IsEmpty());
  EXPECT_THAT(Server().Sessions(), IsEmpty());
}

TEST_F(StartUpTest, TheCommandLineSignsInEvenWithABadPosition) {
  // "left" is no number and 99999999999 does not fit in 32 bits. A position that cannot be read
  // must not stop the credentials beside it from being used.
  Launch({"--local", "any", "demo", "demo1234", "left", "99999999999"});
  EXPECT_TRUE(ReachesScene(1));
  EXPECT_EQ(Screen::Size(), QSize(900, 500));
  EXPECT_THAT(log.filter("demo1234"), IsEmpty());
}

TEST_F(StartUpTest, AShortCommandLineIsIgnored) {
  // Four words where the full form has five: with the last coordinate absent nothing is taken
  // over, not even the id.
  ReachLogin({"any", "demo", "demo1234", "10"});
  EXPECT_EQ(Text("LobbyLogin.idField"), "");
}

TEST_F(StartUpTest, ASecondaryWindowSignsInByItselfAndAStrayRefusalLaterLeavesItOpen) {
  Launch({"--local", "--set", "Intro.isPublic=true", "x^subwindow^demo^demo1234"});
  EXPECT_TRUE(ReachesScene(1));
  // value(0) yields an empty string when nothing was sent, so the comparison fails without an
  // invalid access.
  EXPECT_EQ(Sent().value(0), WRITE_PT_USER_LOGIN_REQ("demo", "0^True", "demo1234", 1, "127.0.0.1"));
  EXPECT_EQ(MyInfo::Instance()->tournaChanel, 0);

  // The sign-in is already complete, so this refusal shows its alert but must not close the
  // window, as a refusal during the sign-in does in the next test.
  Receive(S_PT_USER_LOGIN_ANS{.result = -2}.ToText());
  EXPECT_EQ(TakeAlert(), kRefused);
  EXPECT_FALSE(Stage::Instance().HasQuit());
}

TEST_F(StartUpTest, ARefusedSecondaryWindowClosesAfterItsAlert) {
  Launch({"--local", "x^subwindow^demo^wrong"});
  EXPECT_FALSE(ReachesScene(1));
  // Closing is tied to the alert: the window stays until the user has read it, and the login
  // window does not appear in its place.
  EXPECT_FALSE(Stage::Instance().HasQuit());
  EXPECT_EQ(TakeAlert(), kRefused);
  EXPECT_TRUE(Stage::Instance().HasQuit());
  EXPECT_FALSE(Visible("LobbyLogin.idField"));
}

// A road that signs in without the login window, and "demo" with a wrong password, mistyped9, on it.
struct RoadWithoutWindow {
  std::string name;
  QStringList options;
  // What the page hands over, if the road waits for its page.
  QString query;
};
void PrintTo(const RoadWithoutWindow& road, std::ostream* out) { *out << road.name; }

// Both roads carry the same id and wrong password, so one set of expectations fits them. The page
// road hands them over as base64 text in the parameter x.
const RoadWithoutWindow kRoadsWithoutWindow[] = {
    {"CommandLine", {"any", "demo", "mistyped9", "10", "20"}, {}},
    {"Page",
     {"--set", "platform=browser", "--set", "GameSetting.useAPI=true"},
     "?x=" + QByteArray("demo^mistyped9").toBase64()}};

class RefusalTest : public StartUpTest {
 protected:
  // Takes `road` to its refusal and closes the alert, which leaves the login window with the id filled in.
  void Refuse(const RoadWithoutWindow& road) {
    Launch(QStringList{"--local"} + road.options);
    // Only the page road has a query. It is given a second to start and then waits for its page,
    // whereas the command line proceeds by itself.
    if (!road.query.isEmpty()) {
      Step(1);
      HandOverQuery(road.query);
    }
    ASSERT_TRUE(StepUntil([] { return GAlertBox::Instance()->IsOpened(); }));
    // The extra second shows that the login window does not open behind the alert; it must appear
    // only once TakeAlert has closed it.
    Step(1);
    EXPECT_FALSE(Visible("LobbyLogin.idField"));
    EXPECT_EQ(TakeAlert(), kRefused);
    ASSERT_TRUE(Visible("LobbyLogin.idField"));
    EXPECT_EQ(Text("LobbyLogin.idField"), "demo");
    EXPECT_EQ(Text("LobbyLogin.passField"), "");
  }

  void TryPassword(const QString& password) {
    Type("LobbyLogin.passField", password);
    Click("LobbyLogin/Panel/Login");
  }

  // Lists the passwords in the login requests not yet taken, in the order they were sent. An
  // earlier call to Sent() removes those that came before.
  QStringList SentPasswords() {
    QStringList passwords;
    for (const Packet& request : SentWithId(PT_USER_LOGIN_REQ)) passwords << request.Text("user_pass");
    return passwords;
  }
};

class RefusedRoadTest : public RefusalTest, public testing::WithParamInterface<RoadWithoutWindow> {};

TEST_P(RefusedRoadTest, LeavesTheLoginWindowAfterItsAlertAndASecondTrySignsIn) {
  Refuse(GetParam());
  TryPassword("demo1234");
  EXPECT_TRUE(ReachesScene(1));
  EXPECT_THAT(log.filter("mistyped9"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Roads, RefusedRoadTest, testing::ValuesIn(kRoadsWithoutWindow),
                         testing::PrintToStringParamName());

// What the user does in the login window after a refusal, and how the start-up scene is then loaded again.
struct WayBack {
  std::string name;
  // Tried in the login window first, if anything; the right one leads to the lobby.
  QString password;
  bool languageChange;
};
void PrintTo(const WayBack& way, std::ostream* out) { *out << way.name; }

class ReturnAfterRefusalTest : public RefusalTest,
                               public testing::WithParamInterface<std::tuple<RoadWithoutWindow, WayBack>> {};

TEST_P(ReturnAfterRefusalTest, NeverSendsTheRefusedCredentialsAgain) {
  const auto& [road, way] = GetParam();
  Refuse(road);
  // The one right password decides what is expected after the reload: an automatic sign-in with
  // it, or a login window that waits.
  const bool signedIn = way.password == "demo1234";
  if (!way.password.isEmpty()) TryPassword(way.password);
  if (signedIn) {
    ASSERT_TRUE(ReachesScene(kLobbyScene));
  } else if (!way.password.isEmpty()) {
    Step(1);
    EXPECT_EQ(TakeAlert(), kRefused);
  }
  // Drops the requests made so far, the refused one among them, so that SentPasswords below
  // reports only what is sent after the reload.
  Sent();

  if (way.languageChange) {
    Click("LobbyLogin.dropDownLanguage");
    Click("LobbyLogin.dropDownLanguage/List/1");
  } else {
    Server().DisconnectAll();
    ASSERT_TRUE(StepUntil([this] { return Visible(kPanel); }));
    Click(kPanel + QString("/ReLogin"));
  }
  // From the login window the start scene is already current, so this check passes at once. The
  // step after it gives the reload time to happen; otherwise the old login window could satisfy
  // the checks that follow.
  ASSERT_TRUE(ReachesScene(kStartScene));
  // The scene is loaded again before it connects.
  Step(kLoadSeconds);

  if (signedIn) {
    EXPECT_TRUE(ReachesScene(kLobbyScene)) << TakeAlert().toStdString();
    // Credentials that were accepted are used again after the hang-up, once, and the mistyped ones
    // from the launch do not return.
    EXPECT_THAT(SentPasswords(), ElementsAre("demo1234"));
  } else {
    // Waits for an alert as well as for the window, so a renewed refusal ends the wait and is then
    // reported by the empty-alert check.
    EXPECT_TRUE(
        StepUntil([this] { return Visible("LobbyLogin.idField") || GAlertBox::Instance()->IsOpened(); }, 10));
    Step(1);
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_TRUE(Visible("LobbyLogin.idField"));
    EXPECT_EQ(Text("LobbyLogin.idField"), "demo");
    EXPECT_THAT(SentPasswords(), IsEmpty());
  }
  EXPECT_EQ(WWWLocated::IsMongolian(), way.languageChange);
}

// Two roads and four ways make eight tests, with names such as CommandLine_LanguageChange. The
// underscore is used because test names allow no other punctuation.
INSTANTIATE_TEST_SUITE_P(
    RoadsAndWays, ReturnAfterRefusalTest,
    testing::Combine(testing::ValuesIn(kRoadsWithoutWindow),
                     testing::Values(WayBack{"LanguageChange", {}, true},
                                     WayBack{"LanguageChangeAfterAWrongTry", "mistyped8", true},
                                     WayBack{"NetErrorPanelAtTheStart", {}, false},
                                     WayBack{"NetErrorPanelFromTheLobby", "demo1234", false})),
    [](const auto& info) { return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name; });

TEST_F(StartUpTest, TheBrowserBuildWaitsForItsPage) {
  Launch({"--local", "--set", "platform=browser"});
  Step(5);
  EXPECT_THAT(Server().page_requests, IsEmpty());
  Click("Intro/PageStandIn");
  SignIn();
  EXPECT_EQ(SentWithId(PT_USER_LOGIN_REQ).at(0).Int("flag"), 3);
}

TEST_F(StartUpTest, ThePageMaySupplyTheCredentials) {
  Launch({"--local", "--set", "platform=browser", "--set", "GameSetting.useAPI=true"});
  Step(1);
  // Each unusable query gives the alert and leaves the road waiting, so the valid query after the
  // loop still signs in.
  for (const QString query : {"", "?x=!!!", "?x=ZGVtbw=="}) {
    HandOverQuery(query);
    EXPECT_EQ(TakeAlert(), "정의되지 않은 값이 넘어왔습니다.");
  }
  HandOverQuery("?x=" + QByteArray("demo^demo1234").toBase64());
  EXPECT_TRUE(ReachesScene(1));
}

TEST_F(StartUpTest, ThePageAddressIsTakenApartAndAnnounced) {
  ReachLogin();
  URLParameters& page = *URLParameters::Instance();
  int always = 0;
  int once = 0;
  page.RegisterOnDone(&page, [&](URLParameters&) { ++always; });
  page.RegisterOnceOnDone(&page, [&](URLParameters&) { ++once; });
  // An address with too few parts is neither stored nor announced. Had it been, the counts below
  // would be 3 for the lasting callback, and the single one would have been used up here.
  page.SetAddressComponents("too|few");
  EXPECT_FALSE(page.HaveInformation());

  // The leading question marks are dropped, and so are c, which has no value, and x, which has two
  // equals signs. The query handed over next replaces b and leaves a and the hash parameter in
  // place, so addresses are merged. The %20 stays undecoded.
  page.SetAddressComponents("href|#h=%20|host|name|path|80|https:|??a=1&b=2&c&x=1=2");
  HandOverQuery("?b=3");
  EXPECT_EQ(page.Page().SearchParameters, (URLParameters::Parameters{{"a", "1"}, {"b", "3"}}));
  EXPECT_EQ(page.Page().HashParameters["h"], "%20");
  EXPECT_EQ(always, 2);
  EXPECT_EQ(once, 1);
}

TEST(PageCipher, MatchesOpenSslAndNeedsAPassPhrase) {
  URLParameters page;
  EXPECT_EQ(page.AESEncrypt128("한글"), std::nullopt);
  page.passPhrase = "abcdefghijklmnopqrs";
  // The two characters take six bytes in UTF-8 and are padded to one block of 16, which base64
  // writes as 24 characters.
  EXPECT_EQ(page.AESEncrypt128("한글"), "mFFVjr4e6z3n/4vlKaS6Qw==");
  EXPECT_EQ(page.AESDecrypt128("mFFVjr4e6z3n/4vlKaS6Qw=="), "한글");
  // This decodes to three bytes, which is no whole block, so the result is nullopt and not some
  // damaged text.
  EXPECT_EQ(page.AESDecrypt128("AAAA"), std::nullopt);
}

}  // namespace
