/*
 * Drives registration and sign-in as a user would, by clicks and typed text, then checks the
 * alerts, page requests and scenes that result. The registration tests start from a form that is
 * already filled in, so a test spoils or completes only what it is about. The public sign-in tests
 * launch the client themselves, since they differ in settings and in the server pages they swap
 * before the client reads them. The last test walks the same panels on a range of phone screens
 * and looks for buttons a finger cannot use.
 */
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/stage.h"
#include "server/server.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "support/scene_test.h"

namespace {

class RegistrationTest : public SceneTest {
 protected:
  // Leaves the form valid except for the duplicate check, which OK insists on. The password and
  // the exchange password differ because the form refuses equal ones.
  void SetUp() override {
    ReachLogin();
    Click("LobbyLogin/Panel/Register");
    Step(0.5);
    const std::pair<const char*, const char*> entries[] = {
        {"ID", "NewUser"},        {"Nick", "새로운손님"},
        {"Password", "first77"},  {"Confirmation", "first77"},
        {"Exchange", "second88"}, {"Phone", "010 1"},
        {"Bank", "은행"},         {"Holder", "홍길동"}};
    for (const auto& [field, text] : entries) Type(Part(field), text);
    Click(Part("NoCode"));
  }

  static QString Part(const QString& name) { return "WindowRegisterUser/Panel/" + name; }

  // The short step between the click and TakeAlert gives the server's answer time to become an
  // alert. An empty string means that no alert came.
  QString Press(const QString& button) {
    Click(Part(button));
    Step(0.1);
    return TakeAlert();
  }
};

TEST_F(RegistrationTest, ANewUserRegistersAndSignsInAndNoPasswordIsLogged) {
  EXPECT_EQ(Press("OK"), "중복확인을 눌러주세요.");
  EXPECT_EQ(Press("CheckID"), "사용가능한 아이디 입니다.");
  // This click and the one in the next line come without a step between them. The count below
  // allows the pair only one request with action 10, so a double click must not register twice.
  Click(Part("OK"));
  EXPECT_EQ(Press("OK"), "회원 가입이 성공적입니다.");
  EXPECT_EQ(
      std::ranges::count(Server().page_requests, "10", [](const auto& page) { return page.Text("action"); }),
      1);

  // The form was given "NewUser" and the sign-in uses "newuser", so a difference in case must not
  // keep a new user out.
  Type("LobbyLogin.idField", "newuser");
  Type("LobbyLogin.passField", "first77");
  Click("LobbyLogin/Panel/Login");
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  EXPECT_EQ(MyInfo::Instance()->userNick, "새로운손님");
  // The log is searched for both the sign-in password and the exchange password, since each was
  // typed during this test.
  EXPECT_FALSE(log.join(' ').contains(QRegularExpression("first77|second88")));
}

TEST_F(RegistrationTest, EachBadEntryIsNamed) {
  // Each row spoils one field of a valid form. "abcdefghij" has 10 characters where fewer than 10
  // are allowed, "ab_cd" has a good length but an underscore, and "demo" is well formed but taken.
  // "암호암호" also differs from the confirmation, so the complaint about its characters has to come
  // before the one about the mismatch.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ID", "abcdefghij", "아이디는 4글자 이상 10자 미만입니다."},
      {"ID", "ab_cd", "아이디는 영문과 숫자만 가능합니다."},
      {"Nick", "가나다漢", "한자 사용 불가 합니다"},
      {"Nick", "가나 다", "닉네임에 특수문자 사용불가 합니다."},
      {"Password", "암호암호", "비밀번호는 영문과 숫자만 가능합니다."},
      {"Exchange", "first77", "환전암호와 비밀번호는 달라야합니다."},
      {"Confirmation", "other", "암호와 암호확인이 다릅니다."},
      {"Holder", "", "예금주를 입력하세요."},
      {"Code", "x", "코드를 입력하세요."},
      {"ID", "demo", "중복된 아이디 닉네임입니다."},
      {"Code", "nobody", "코드 입력이 잘못되었습니다."},
  };
  for (const auto& [field, entry, complaint] : cases) {
    // Without a duplicate check OK would ask for one instead of naming the bad entry, so the check
    // is made while the form is still valid. Its own alert is of no interest here.
    Press("CheckNick");
    // The valid text is put back at the end of the round. Otherwise the mistakes would pile up and
    // a later round could meet the complaint of an earlier one.
    const QString good = Text(Part(field));
    Type(Part(field), entry);
    EXPECT_EQ(Press("OK"), complaint);
    Type(Part(field), good);
  }
}

class PublicSignInTest : public SceneTest {
 protected:
  void Reach(const QString& panel) {
    ASSERT_TRUE(StepUntil([&] { return Visible("LobbyLoginPublic." + panel); }));
  }

  // Switches the adult check off so that the client arrives at the choice between the sign-in
  // roads. The extra options follow the fixed ones on the command line.
  void ReachChoice(const QStringList& options = {}) {
    Launch(
        QStringList{"--local", "--settings", Config("public"), "--set", "LobbyLoginPublic.useTestify=false"} +
        options);
    Reach("selectPanel");
  }
};

TEST_F(PublicSignInTest, TheAdultCheckComesFirst) {
  Launch({"--local", "--settings", Config("public")});
  Reach("testifyNeedPanel");
  // The handler is called directly, because the panel with the Done button is not up yet. Claiming
  // to be done before visiting the page has to fail and leave the user where the check can be
  // started.
  driver->Call("LobbyLoginPublic.PressTestifyDone");
  Step(0.1);
  EXPECT_EQ(TakeAlert(), "인증 실패입니다. 다시 시도해 주세요");

  Click("LobbyLoginPublic.testifyNeedPanel/Go");
  Step(0.1);
  Click("StandInBrowser/Panel/Close");
  Click("LobbyLoginPublic.testifyPanel/Done");
  Reach("selectPanel");

  // With the reply "2" the user is not an adult. This ends the program, even though the check was
  // passed a moment ago.
  Server().pages.Replace("UserTestify.aspx", "2");
  driver->Call("LobbyLoginPublic.PressTestifyDone");
  Step(0.1);
  EXPECT_EQ(TakeAlert(), "성인이 아닙니다. 게임을 이용하실 수 없습니다.");
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

TEST_F(PublicSignInTest, AFailedAdultCheckSaysWhatWentWrongAndCanBeTriedAgain) {
  Launch({"--local", "--settings", Config("public")});
  // The page is swapped before the first wait, so the check that the client makes unprompted
  // already meets the error. No click precedes the alert.
  Server().pages.Replace("UserTestify.aspx", server::PageReply::Error(500));
  ASSERT_TRUE(StepUntil([] { return GAlertBox::Instance()->IsOpened(); }));
  EXPECT_EQ(TakeAlert(), "HTTP error 500");
  Reach("testifyNeedPanel");

  Click("LobbyLoginPublic.testifyNeedPanel/Go");
  Step(0.1);
  Click("StandInBrowser/Panel/Close");
  Click("LobbyLoginPublic.testifyPanel/Done");
  Step(0.1);
  EXPECT_EQ(TakeAlert(), "HTTP error 500");
  // The panel has to stay after the error, since its Done button is the way to try again. The next
  // lines press it once more with a good reply and need no restart.
  EXPECT_TRUE(Visible("LobbyLoginPublic.testifyPanel"));

  Server().pages.Replace("UserTestify.aspx", "1");
  Click("LobbyLoginPublic.testifyPanel/Done");
  Reach("selectPanel");
}

TEST_F(PublicSignInTest, ARefusedUserFromThePageFindsTheWindowWithTheIdFilledIn) {
  Launch({"--local", "--settings", Config("public"), "--set", "LobbyLoginPublic.useTestify=false", "--set",
          "platform=browser", "--set", "GameSetting.useAPI=true"});
  Step(1);
  // The address arrives as parts separated by bars, and seven bars put the query into the eighth.
  // Its value is the Base64 form of the ID and the password joined by "^".
  driver->Call("URLParameters.SetAddressComponents",
               {"|||||||?x=" + QByteArray("demo^mistyped9").toBase64()});
  ASSERT_TRUE(StepUntil([] { return GAlertBox::Instance()->IsOpened(); }));
  // The extra second shows that the choice of roads stays hidden for as long as the alert is
  // unanswered. It appears only once the alert has been taken.
  Step(1);
  EXPECT_FALSE(Visible("LobbyLoginPublic.selectPanel"));
  EXPECT_EQ(TakeAlert(), "아이디나 패스워드가 일치하지 않습니다.");
  Reach("selectPanel");

  Click("LobbyLoginPublic.selectPanel/Normal");
  Step(0.5);
  Click("ServiceInfo.totalToggle");
  Click("ServiceInfo/Panel/OK");
  // The ID from the address is kept to save typing, but the refused password is not, so the user
  // has to enter it afresh.
  EXPECT_EQ(Text("LobbyLoginPublic.idField"), "demo");
  EXPECT_EQ(Text("LobbyLoginPublic.passField"), "");
  Type("LobbyLoginPublic.passField", "demo1234");
  Click("LobbyLoginPublic.loginPanel/Login");
  EXPECT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
}

TEST_F(PublicSignInTest, AnOutdatedPhoneIsSentToTheDownloadPage) {
  Launch({"--local", "--settings", Config("public")});
  Server().pages.Replace("Version.aspx", "1.3");
  // Each poll takes whatever alert is up, and gets an empty string while there is none, so the
  // wait ends on the poll that meets this text.
  ASSERT_TRUE(StepUntil([&] { return TakeAlert() == "새버전으로 업데이트하세요."; }));
  EXPECT_EQ(driver->openedUrls.size(), 1);
  EXPECT_TRUE(Stage::Instance().HasQuit());
}

// Closing the terms without agreeing goes back to the choice of road: the password panel waits for consent.
TEST_F(PublicSignInTest, OnlyConsentLeadsToThePasswordPanel) {
  ReachChoice({"--set", "GameSetting.defaultLanguage=mon"});
  Click("LobbyLoginPublic.selectPanel/Normal");
  Step(0.5);
  Click("ServiceInfo/Panel/OK");
  // OK without the toggle must bring a complaint. Only its presence is checked, not its wording.
  EXPECT_NE(TakeAlert(), "");
  Click("ServiceInfo/Panel/Window/ButtonExit");
  Step(0.5);
  EXPECT_FALSE(Visible("LobbyLoginPublic.loginPanel"));
  EXPECT_TRUE(Visible("LobbyLoginPublic.selectPanel"));
  EXPECT_FALSE(Visible("ServiceInfo/Panel"));
  // Leaving the terms must store nothing, because a stored "ServiceInfo" value can make the next
  // visit skip them.
  EXPECT_FALSE(Prefs::HasKey("ServiceInfo"));

  Click("LobbyLoginPublic.selectPanel/Normal");
  Step(0.5);
  Click("ServiceInfo.totalToggle");
  Click("ServiceInfo/Panel/OK");
  Type("LobbyLoginPublic.idField", "demo");
  Type("LobbyLoginPublic.passField", "demo1234");
  Click("LobbyLoginPublic.loginPanel/Login");
  EXPECT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
}

TEST_F(PublicSignInTest, TermsAgreedForThisVersionAreNotAskedAgain) {
  ReachChoice();
  // Consent is kept as the application's version in the form of a number. Storing the current one
  // stands for a user who agreed earlier under this version.
  Prefs::SetFloat("ServiceInfo", Device::ApplicationVersion().toFloat());
  Click("LobbyLoginPublic.selectPanel/Normal");
  Step(0.5);
  EXPECT_FALSE(Visible("ServiceInfo/Panel"));
  EXPECT_TRUE(Visible("LobbyLoginPublic.loginPanel"));
}

TEST_F(PublicSignInTest, ThePlatformRoadSurvivesRefusalsAndAppliesTheUsersStoredLimits) {
  ReachChoice({"--set", "StandInSignIn.userId=0123456789abcdefgh"});
  // The platform supplies 18 characters and the account uses the first 15. The stored limits are
  // therefore looked up under the shortened ID.
  const QString id = "0123456789abcde";
  // The 1 is expected back as the month's choice. The daily window is dated seven hours back,
  // which has to leave the service switched off once the limits are applied.
  Prefs::SetString("SelfCare_" + id, "0,1");
  Prefs::SetString("SelfCare_ftime_" + id,
                   Clock::LocalTime().addSecs(-7 * 3600).toString("yyyy-MM-dd HH:mm:ss"));
  const auto attempt = [&] {
    Click("LobbyLoginPublic.selectPanel/Platform");
    Step(0.5);
    return TakeAlert();
  };

  attempt();
  Click("StandInSignIn/Panel/Cancel");
  EXPECT_TRUE(TakeAlert().contains("로그인 할 수 없습니다"));

  Server().pages.Replace("Registeruser.aspx", "1");
  attempt();
  Click("StandInSignIn/Panel/OK");
  Step(0.5);
  EXPECT_EQ(TakeAlert(), "아이디나 패스워드가 일치하지 않습니다.");

  Server().pages.Restore("Registeruser.aspx");
  // Nothing is clicked in the platform's dialog this time. Its OK from the previous attempt still
  // holds, so a refusal by the server does not make the user go through it again.
  EXPECT_EQ(attempt(), "");
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  EXPECT_EQ(MyInfo::Instance()->userID, id);
  EXPECT_EQ(MyInfo::Instance()->selfCare.month, 1);
  EXPECT_FALSE(MyInfo::Instance()->selfCare.useService);
  EXPECT_FALSE(log.join(' ').contains(MyInfo::Instance()->password));
}

class PublicSignInOnAPhone : public SceneTest, public testing::WithParamInterface<PhoneScreen> {
 protected:
  // Waits for `ref`, and looks at the buttons of what is then shown.
  void Reach(const QString& ref) {
    ASSERT_TRUE(StepUntil([&] { return Visible(ref); })) << ref.toStdString();
    Step(0.5);
    EXPECT_THAT(UntouchableButtons(), testing::IsEmpty()) << ref.toStdString();
  }
};

// Cancels the platform sign-in and goes on by the normal road, so one launch covers the panels of
// both and the registration window. The alert has to be taken before the next click on the panel
// behind it.
TEST_P(PublicSignInOnAPhone, EveryStepCanBeTouched) {
  Launch(QStringList{"--local", "--settings", Config("public")} + GetParam().Options());
  Reach("LobbyLoginPublic.testifyNeedPanel");
  Click("LobbyLoginPublic.testifyNeedPanel/Go");
  Reach("StandInBrowser/Panel");
  Click("StandInBrowser/Panel/Close");
  Reach("LobbyLoginPublic.testifyPanel");
  Click("LobbyLoginPublic.testifyPanel/Done");
  Reach("LobbyLoginPublic.selectPanel");
  Click("LobbyLoginPublic.selectPanel/Platform");
  Reach("StandInSignIn/Panel");
  Click("StandInSignIn/Panel/Cancel");
  Reach("GAlertBox/Panel");
  TakeAlert();
  Click("LobbyLoginPublic.selectPanel/Normal");
  Reach("ServiceInfo/Panel");
  Click("ServiceInfo.totalToggle");
  Click("ServiceInfo/Panel/OK");
  Reach("LobbyLoginPublic.loginPanel");
  Click("LobbyLoginPublic/Panel/Register");
  Reach("WindowRegisterUser/Panel");
}

INSTANTIATE_TEST_SUITE_P(Screens, PublicSignInOnAPhone, testing::ValuesIn(kPhoneScreens),
                         testing::PrintToStringParamName());

}  // namespace
