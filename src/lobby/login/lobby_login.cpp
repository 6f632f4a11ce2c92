#include "lobby/login/lobby_login.h"

#include "platform/device.h"
#include "platform/input.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

namespace {

// In the order of the drop-down's options.
const QStringList kLanguageCodes = {"kor", "mon"};
const QStringList kLanguageNames = {"Korean", "Mongolian"};

short PlatformCode() {
  enum : short { kDesktop = 0, kPhone = 1, kBrowser = 3 };
  if (Device::IsBrowser()) return kBrowser;
  return Device::IsPhone() ? kPhone : kDesktop;
}

}  // namespace

void LobbyLogin::SetUp() {
  dropDownLanguage.Set("options", kLanguageNames);
  ShowLanguage();
  MyInfo::Instance()->isMobile = JSWindowUtil::Instance()->IsMobileWeb();
}

void LobbyLogin::Update() {
  if (!Device::IsBrowser() && Input::KeyDown(Qt::Key_Escape))
    Confirm("게임을 종료합니다.", this, Device::Quit);
}

void LobbyLogin::ShowFrame() const {
  if (!GameSetting::Instance()->multiLanguageSupport) dropDownLanguage.SetActive(false);
  versionText.SetText("Version " + QString::number(ProjectInfo::Instance()->bundleVersion));
}

void LobbyLogin::WindowOpen() {
  const ProjectInfo& project = *ProjectInfo::Instance();
  ShowFrame();
  if (project.appVersion > project.bundleVersion) {
    return Alert("업데이트 안내\n다운로드 페이지에서 최신 버전을\n재설치 후 이용 바랍니다.", this,
                 Device::Quit);
  }

  AwaitLoginAnswers();
  const MyInfo& me = *MyInfo::Instance();
  if (GameSetting::Instance()->useAPI) {
    SignInAs(me.userID, me.password);
  } else if (!me.loginID.isEmpty()) {
    SignInAs(me.loginID, me.loginPass);
  } else if (me.startCredentialsRefused && !me.password.isEmpty()) {
    // The road goes on by itself with what the user has signed in with in their place.
    SignInAs(me.userID, me.password);
  } else if (project.appVersion < 1) {
    Alert("서버 점검 중 입니다.기다려 주세요.", this, Device::Quit);
  } else {
    ShowSavedId();
    AskTheUser();
  }
}

void LobbyLogin::OpenForAnotherTry(const QString& id) {
  ShowFrame();
  AwaitLoginAnswers();
  idField.SetText(id);
  passField.SetText({});
  AskTheUser();
}

void LobbyLogin::OnLoginDone(int chanel, int result) {
  CredentialsWindow::OnLoginDone(chanel, result);
  const MyInfo& me = *MyInfo::Instance();
  const bool shown = Object().Child(0).IsActive();
  if (chanel != me.mainChanel || result != LoginReceiver::kRefused || shown) return;
  OfferAnotherTry(idField.Text());
}

void LobbyLogin::SignInAs(const QString& id, const QString& password) {
  idField.SetText(id);
  passField.SetText(password);
  PressLogin();
}

void LobbyLogin::AskTheUser() {
  // The stored language has been read only since the set-up.
  ShowLanguage();
  Object().Child(0).SetActive(true);
  languageOK_ = true;
  // On a phone the focus would bring the keyboard up over the window.
  if (Device::IsDesktop()) (idField.Text().isEmpty() ? idField : passField).Focus();
}

void LobbyLogin::PressLogin() {
  if (SendEntries(PlatformCode()) && Device::IsBrowser()) JSWindowUtil::Instance()->ScreenOn();
}

void LobbyLogin::PressExit() { Device::Quit(); }

void LobbyLogin::ShowLanguage() const {
  dropDownLanguage.Set("currentIndex", WWWLocated::IsMongolian() ? 1 : 0);
}

void LobbyLogin::PressDropDownChange() {
  if (!std::exchange(languageOK_, false)) return;
  EnvInfo& env = MyInfo::envInfo;
  env.language = kLanguageCodes.value(dropDownLanguage.Get<int>("currentIndex"), env.language);
  env.Save();
  WWWLocated::language = env.language;
  SceneMgr::Instance()->ChangeScene(kStartScene, /*fade=*/false);
}
