#include "lobby/login/lobby_login.h"

#include "link/channels.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

namespace {

constexpr int kShortestEntry = 2;
constexpr char16_t kHighestPasswordCode = 128;

// In the order of the drop-down's options.
const QStringList kLanguageCodes = {"kor", "mon"};
const QStringList kLanguageNames = {"Korean", "Mongolian"};

QString SavedIdKey() { return ProjectInfo::Instance()->GetPrefKey("login"); }

short PlatformCode() {
  enum : short { kDesktop = 0, kPhone = 1, kBrowser = 3 };
  if (Device::IsBrowser()) return kBrowser;
  return Device::IsPhone() ? kPhone : kDesktop;
}

// What to tell the user about the entries; empty when they may be sent.
QString Complaint(const QString& id, const QString& password) {
  if (id.size() < kShortestEntry) return "아이디를 입력해 주세요";
  if (password.size() < kShortestEntry) return "패스워드를 입력해 주세요";
  if (std::ranges::any_of(password, [](QChar c) { return c.unicode() > kHighestPasswordCode; })) {
    return "한/영 구분해서 시도해 주시기 바랍니다.";
  }
  return {};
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

void LobbyLogin::WindowOpen() {
  const ProjectInfo& project = *ProjectInfo::Instance();
  if (!GameSetting::Instance()->multiLanguageSupport) dropDownLanguage.SetActive(false);
  versionText.SetText("Version " + QString::number(project.bundleVersion));
  if (project.appVersion > project.bundleVersion) {
    return Alert("업데이트 안내\n다운로드 페이지에서 최신 버전을\n재설치 후 이용 바랍니다.", this,
                 Device::Quit);
  }

  LoginReceiver::SetLoginDone(this, [this](int chanel, int result) { OnLoginDone(chanel, result); });
  const MyInfo& me = *MyInfo::Instance();
  if (GameSetting::Instance()->useAPI) {
    SignInAs(me.userID, me.password);
  } else if (!me.loginID.isEmpty()) {
    SignInAs(me.loginID, me.loginPass);
  } else if (project.appVersion < 1) {
    Alert("서버 점검 중 입니다.기다려 주세요.", this, Device::Quit);
  } else {
    AskTheUser();
  }
}

void LobbyLogin::SignInAs(const QString& id, const QString& password) {
  idField.SetText(id);
  passField.SetText(password);
  PressLogin();
}

void LobbyLogin::AskTheUser() {
  if (Prefs::HasKey(SavedIdKey())) idField.SetText(Prefs::GetString(SavedIdKey()));
  // The stored language has been read only since the set-up.
  ShowLanguage();
  Object().Child(0).SetActive(true);
  languageOK_ = true;
  // On a phone the focus would bring the keyboard up over the window.
  if (Device::IsDesktop()) (idField.Text().isEmpty() ? idField : passField).Focus();
}

void LobbyLogin::PressLogin() {
  if (press) return;
  const QString id = idField.Text();
  const QString password = passField.Text();
  if (const QString complaint = Complaint(id, password); !complaint.isEmpty()) return Alert(complaint);

  set_press(true);
  Prefs::SetString(SavedIdKey(), id);
  SendMain(LoginRequest(id, password, PlatformCode()));
  MyInfo::Instance()->userID = id;
  MyInfo::Instance()->password = password;
  if (Device::IsBrowser()) JSWindowUtil::Instance()->ScreenOn();
}

void LobbyLogin::OnLoginDone(int chanel, int result) {
  MyInfo& me = *MyInfo::Instance();
  me.tournaChanel = 0;
  if (result == LoginReceiver::kSignedIn && chanel == me.mainChanel) {
    SceneMgr::Instance()->ChangeScene(kLobbyScene, /*fade=*/true);
  }
  set_press(false);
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
