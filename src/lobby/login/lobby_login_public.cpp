#include "lobby/login/lobby_login_public.h"

#include "link/channels.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "shell/language/multi_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/page.h"

namespace {

constexpr int kLongestPlatformName = 15;
// The sign-up page insists on bank details, which a platform account has none of.
const QString kNoDetail = "11";

// A page has no device identifier, so it keeps a random one.
QString DeviceId() {
  if (!Device::IsBrowser()) return Device::UniqueId();
  if (Prefs::GetString("deviceid").isEmpty()) Prefs::SetString("deviceid", Device::RandomId());
  return Prefs::GetString("deviceid");
}

}  // namespace

void LobbyLoginPublic::SetUp() {
  connect(signInService, &SignInService::authenticationEnded, this, &LobbyLoginPublic::TakePlatformAccount);
}

void LobbyLoginPublic::Update() {
  if (Input::KeyDown(Qt::Key_Escape)) PressExit();
}

void LobbyLoginPublic::PressExit() { Confirm("게임을 종료 하겠습니까?", this, Device::Quit); }

void LobbyLoginPublic::WindowOpen() {
  versionText.SetText("Version " + Device::ApplicationVersion());
  if (Device::IsPhone() && Device::ApplicationVersion().toFloat() < ProjectInfo::Instance()->appVersion) {
    return Alert("새버전으로 업데이트하세요.", this, [this] {
      Device::OpenUrl("http://" + downURLMobile);
      Device::Quit();
    });
  }

  deviceid = DeviceId();
  ShowSavedId();
  AwaitLoginAnswers();
  if (useTestify) {
    StartRoutine(ReadUserTestify(true));
  } else {
    ShowOnly(selectPanel);
  }
}

void LobbyLoginPublic::ShowOnly(const SceneObject& panel) const {
  for (const SceneObject& each : {selectPanel, loginPanel, testifyNeedPanel, testifyPanel})
    each.SetActive(each == panel);
}

Routine LobbyLoginPublic::ReadUserTestify(bool first) {
  const HttpReply reply = co_await Page("UserTestify.aspx").With("device_id", deviceid).Get();
  if (!reply.Ok()) {
    // The first check has shown no panel yet; a later one keeps its button for another try.
    Alert(reply.error, this, [this, first] {
      if (first) ShowOnly(testifyNeedPanel);
    });
  } else if (reply.text == "1") {
    ShowOnly(selectPanel);
  } else if (reply.text == "2") {
    Alert("성인이 아닙니다. 게임을 이용하실 수 없습니다.", this, Device::Quit);
  } else if (reply.text == "0" && first) {
    ShowOnly(testifyNeedPanel);
  } else {
    // Also for a reply that the page should not give: otherwise the user would be left with nothing to press.
    Alert("인증 실패입니다. 다시 시도해 주세요", this, [this] { ShowOnly(testifyNeedPanel); });
  }
}

void LobbyLoginPublic::PressTestifyPageGo() {
  const QString address = testifyURL + "?did=" + Http::Escape(deviceid);
  if (Device::IsBrowser()) {
    Device::OpenUrl(address);
  } else {
    browser->Open(address,
                  {.closeCaption = Translate("종료"), .closeMargin = 150, .hidesHistoryButtons = true});
  }
  ShowOnly(testifyPanel);
}

void LobbyLoginPublic::PressNormal() {
  if (std::exchange(press2, true)) return;
  terms->infoDoneCallBack = [this](int) {
    ShowOnly(ServiceInfo::HasConsent() ? loginPanel : selectPanel);
    press2 = false;
  };
  terms->WindowOpen();
}

void LobbyLoginPublic::PressGoogle() {
  if (std::exchange(press2, true)) return;
  signInService->IsAuthenticated() ? TakePlatformAccount(true) : signInService->Authenticate();
}

void LobbyLoginPublic::TakePlatformAccount(bool authenticated) {
  if (!authenticated || signInService->UserName().isEmpty()) {
    press2 = false;
    return Alert("구글플레이에 로그인 할 수 없습니다.\n계정이 있는지 확인하세요.");
  }
  MyInfo& me = *MyInfo::Instance();
  me.userID = signInService->UserId().left(kLongestPlatformName);
  me.userNick = signInService->UserName().left(kLongestPlatformName);
  me.password = me.userID + signInSuffix;
  StartRoutine(CheckGoogleLogin());
}

Routine LobbyLoginPublic::CheckGoogleLogin() {
  const MyInfo& me = *MyInfo::Instance();
  Page check("Registeruser.aspx");
  check.With("id", me.userID.toLower())
      .With("nick", me.userID.toLower())
      .With("pass", me.password)
      .With("action", "checklogin");
  const HttpReply known = co_await check.Get();

  bool exists = known.text == "1";
  if (!exists) exists = co_await SignUpPlatformAccount();
  if (exists) SendMain(LoginRequest(me.userID, me.password, 0));
  // The login answer frees the button.
  press2 = exists;
}

Task<bool> LobbyLoginPublic::SignUpPlatformAccount() {
  const MyInfo& me = *MyInfo::Instance();
  Page signUp("Registeruser.aspx");
  signUp.With("id", me.userID.toLower()).With("nick", me.userNick.toLower());
  for (const char* key : {"pass", "pass2", "hpass"}) signUp.With(key, me.password);
  for (const char* key : {"phone", "bank", "account", "deposit"}) signUp.With(key, kNoDetail);
  signUp.With("codestr", signUpCode).With("platform", 1).With("action", 3);

  const HttpReply reply = co_await signUp.Get();
  if (reply.text == "1") co_return true;
  if (reply.text == "3") {
    Alert("추천인을 찾을수 없습니다.");
  } else {
    Alert(reply.text == "4" ? "중복된 아이디 닉네임입니다." : "회원가입에 실패했습니다.");
  }
  co_return false;
}

void LobbyLoginPublic::OpenForAnotherTry(const QString& id) {
  WindowOpen();
  idField.SetText(id);
  passField.SetText({});
}

void LobbyLoginPublic::OnLoginDone(int chanel, int result) {
  CredentialsWindow::OnLoginDone(chanel, result);
  press2 = false;
}
