/*
 * Runs the start-up sequence, from the command line and settings to a request for the main
 * connection. SetUp reads the desktop arguments first, and Start then schedules StartUp, which
 * drops an existing connection, copies settings into the shared state and prepares the browser or
 * the screen. Outside the browser, Create goes straight on to BeginConnecting. In the browser,
 * connecting waits for the hosting page, which either calls GetPlayerCode or hands over its
 * address for SignInFromPage. The results are left in singletons such as MyInfo and ProjectInfo,
 * so they outlast the scene.
 */
#include "link/intro.h"

#include "link/url_parameters.h"
#include "link/web_socket_client_mgr.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/screen.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/canvas_scaling.h"
#include "shell/screen/page_bridge.h"
#include "shell/screen/screen_res.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/state/project_setting.h"
#include "shell/web/page.h"
#include "shell/web/www_located.h"

namespace {

constexpr double kStartDelaySeconds = 0.2;
constexpr double kConnectDelaySeconds = 1;
// Both sizes are written lying flat; Oriented turns them for a portrait build.
constexpr QSize kWindowSize(1280, 720);
constexpr QSize kPlacedWindowSize(900, 500);

// The desktop command line, after the program's path.
enum Argument { kPacked = 1, kUserId, kPassword, kWindowX, kWindowY, kArgumentCount };

// Lays `size` flat or stands it upright, as the build is.
template <class Size>
Size Oriented(Size size) {
  const bool portrait = GameSetting::Instance()->orientation == GameSetting::Orientation::Potrait;
  // A size is turned when its shape contradicts the build: 1280 x 720 becomes 720 x 1280 in
  // portrait and stays as it is in landscape.
  return portrait == (size.width() > size.height()) ? size.transposed() : size;
}

void ChooseWebRoots() {
  const GameSetting& setting = *GameSetting::Instance();
  const bool live = setting.connection == ConnectWhere::GameServer;
  WWWLocated::SetRoot(live ? setting.WWWRoot : setting.testWWWRoot);
  const QString casinoRoot = live ? setting.CasinoRoot : setting.testCasinoRoot;
  // An empty setting keeps the casino root that is already there.
  if (!casinoRoot.isEmpty()) WWWLocated::casinoRoot = casinoRoot;
}

// A version that cannot be fetched or read stays as it is, which the login window takes for maintenance.
Routine ReadRequestServer() {
  // A failed address call is shown to the user but does not stop the start; the version is still
  // asked for, and `ip` keeps its earlier value.
  const HttpReply address = co_await Page("GetUserIP.aspx").Get();
  if (address.Ok()) {
    MyInfo::Instance()->ip = address.text;
  } else {
    Log::Warning(address.error);
    Alert(address.error);
  }

  const HttpReply reply = co_await Page("Version.aspx").Get();
  // The text before the first comma is the version, so "1.5,x" gives 1.5. Both versions are set
  // together or not at all.
  if (const std::optional<double> version = ParseNumber(reply.text.section(',', 0, 0).trimmed())) {
    ProjectInfo::Instance()->appVersion = static_cast<float>(*version);
    ProjectInfo::Instance()->bundleVersion = static_cast<float>(ProjectSetting::Instance()->bundleVersion);
    Log::Info(QString("AppVersion:%1").arg(*version));
  }
}

}  // namespace

QString Intro::ArgumentsUse() {
  return QString(
             "On the desktop, the arguments sign in at once:\n"
             "  ANY ID PASSWORD X Y           as ID, in a window of %1 x %2 at X,Y of the screen\n"
             "  ANY^subwindow^ID^PASSWORD     as ID, in a secondary window\n")
      .arg(kPlacedWindowSize.width())
      .arg(kPlacedWindowSize.height());
}

void Intro::SetUp() {
  const QStringList arguments = Device::Arguments();
  // The program's path is at index 0, so five arguments make a list of 6. Checking the size first
  // keeps every index below in range, and a lone packed argument is left to TakeSubWindowArgument.
  if (!Device::IsDesktop() || arguments.size() < kArgumentCount) return;

  // OfferAnotherTry sets this flag when credentials were refused. Without the test, each reload of
  // the scene would take the same pair from the command line again.
  if (MyInfo& me = *MyInfo::Instance(); !me.startCredentialsRefused) {
    me.loginID = arguments[kUserId];
    me.loginPass = arguments[kPassword];
  }
  const std::optional<int> x = ParseInt(arguments[kWindowX]);
  const std::optional<int> y = ParseInt(arguments[kWindowY]);
  // A bad position leaves the window where it is, but the size below and the credentials above
  // still apply.
  if (x && y) {
    Screen::MoveWindow({*x, *y});
  } else {
    Log::Warning("The window position on the command line is not two whole numbers");
  }
  test_ = true;
  Screen::SetResolution(Oriented(kPlacedWindowSize), /*fullScreen=*/false);
}

void Intro::Start() {
  After(kStartDelaySeconds, [this] { StartUp(); });
}

// The settings come before the screen, because PrepareScreen reads the orientation that
// TakeSettings stores. With `useAPI`, Create is passed over: SignInFromPage begins the connecting,
// and may already have done so when PrepareBrowser returns.
void Intro::StartUp() {
  WebSocketClientMgr::Instance()->Disconnect();
  TakeSettings();
  if (Device::IsBrowser()) {
    PrepareBrowser();
    if (GameSetting::Instance()->useAPI) return;
  } else {
    PrepareScreen();
  }
  Create();
}

void Intro::TakeSettings() const {
  const GameSetting& setting = *GameSetting::Instance();
  ProjectInfo& project = *ProjectInfo::Instance();
  project.isPublic = isPublic;
  project.appName = ProjectSetting::Instance()->appName;
  project.codeName = ProjectSetting::Instance()->codeName;
  project.orientation = setting.orientation;
  project.connectWhere = setting.connection;

  MyInfo::envInfo.tableColor = setting.tableColor;
  MyInfo::envInfo.cardFrontDeck = setting.cardFront;
  MyInfo::envInfo.Open();
  // With several languages supported, the current choice is kept.
  if (!setting.multiLanguageSupport) WWWLocated::language = setting.defaultLanguage;

  if (!directGoGame) ChooseWebRoots();
  if (isPublic) MyInfo::Instance()->selfCare.LoadPrefs();
}

void Intro::PrepareBrowser() {
  GameSetting& setting = *GameSetting::Instance();
  MyInfo::Instance()->isMobile = JSWindowUtil::Instance()->IsMobileWeb();
  if (MyInfo::Instance()->isMobile && !setting.useMobileStarter) webglMobileStarter.SetActive(true);

  // Set before the registration below, which runs its callback at once when the address is already
  // known. BeginConnecting then clears the mark; in the other order it would stay on.
  set_awaitsPage(true);
  // ConnectToMainServer later reads this as its `login` choice in the browser.
  setting.useLoginBox = !setting.useAPI;
  if (setting.useLoginBox) return;
  Log::Info("WEB UseAPI Start:");
  URLParameters::Instance()->RegisterOnDone(this, [this](URLParameters& page) { SignInFromPage(page); });
}

void Intro::PrepareScreen() const {
  MyInfo::Instance()->isMobile = Device::IsPhone() || ProjectSetting::Instance()->testMobile;
  if (auto* canvas = FindComponent<AutoCanvasSetting>()) {
    canvas->GetCanvasHeightFromScreenSize(ProjectInfo::Instance()->orientation);
  }
  ProjectInfo::Instance()->screenSize = Screen::Size();
  // Works on the size stored just above, so the order matters.
  FixScreenSize();
  // A window placed by the command line keeps the size that SetUp gave it.
  if (!test_) ScreenRes::Instance()->CreateResolution();
}

void Intro::Create() {
  webglMobileStarter.SetActive(false);
  if (Device::IsBrowser()) {
    Log::Info(QString("Intro Create:") + (GameSetting::Instance()->useLoginBox ? "True" : "False"));
    ProjectInfo::Instance()->screenSize = JSWindowUtil::Instance()->GetScreenSize();
    FixScreenSize();
    // No connect here: `awaitsPage` stays on until the page calls GetPlayerCode.
    return;
  }

  Screen::SetNeverSleep(true);
  if (!test_) {
    ScreenRes::Instance()->Load();
    Screen::SetResolution(Oriented(kWindowSize), /*fullScreen=*/false);
  }
  BeginConnecting();
}

void Intro::FixScreenSize() const {
  // Safe to repeat: in a portrait build 1920 x 1080 becomes 1080 x 1920, and a second call changes
  // nothing.
  ProjectInfo::Instance()->screenSize = Oriented(ProjectInfo::Instance()->screenSize);
}

void Intro::BeginConnecting() {
  set_awaitsPage(false);
  // The page can ask more than once, by GetPlayerCode or by a new address; while one connect runs,
  // further requests start no second one.
  if (!connect_.IsRunning()) connect_ = StartRoutine(ConnectToMainServer());
}

Routine Intro::ConnectToMainServer() {
  if (directGoGame) {
    ProjectInfo::Instance()->directGame = true;
    co_await SceneMgr::Instance()->ChangeScene(kTableScene, /*fade=*/true);
    co_return;
  }
  if (GameSetting::Instance()->connection == ConnectWhere::TestServer) withTestServer.SetActive(true);

  set_connecting(true);
  co_await ReadRequestServer();
  co_await Wait(kConnectDelaySeconds);
  // TakeSubWindowArgument also stores the id and password, so it has to run before the connect. A
  // secondary window thus goes on without `login`, while other desktop and phone starts go on with
  // it.
  const bool login = Device::IsBrowser() ? GameSetting::Instance()->useLoginBox : !TakeSubWindowArgument();
  co_await WebSocketClientMgr::Instance()->ConnectToMainServer(login, kLobbyScene);
  set_connecting(false);
}

// A secondary window is started with "anything^subwindow^id^password".
bool Intro::TakeSubWindowArgument() const {
  // A missing argument reads as an empty text, which splits into one part and fails the size test.
  // "a^subwindow^anna^pw" gives four parts, with the id at 2 and the password at 3.
  const QStringList parts = Device::Arguments().value(kPacked).split('^');
  if (!Device::IsDesktop() || test_ || parts.size() < 4 || parts[1] != "subwindow") return false;

  MyInfo& me = *MyInfo::Instance();
  me.userID = parts[2];
  me.password = parts[3];
  me.subWindow = true;
  ScreenRes::Instance()->SetWindowResolution(0);
  return true;
}

// The page's query is "?x=" and then "id^password" in Base64. The page's address outlives the scene, so each
// load comes here again.
void Intro::SignInFromPage(const URLParameters& page) {
  constexpr int kQueryPrefixLength = 3;
  MyInfo& me = *MyInfo::Instance();
  // After a refusal the page's credentials are passed over, or a reload would send the refused
  // pair again.
  if (me.startCredentialsRefused) return BeginConnecting();
  // A stored `startParm` takes precedence over the query. For "?x=YV5i" the prefix is cut, "YV5i"
  // decodes to "a^b", and the parts are "a" and "b".
  const QString start = me.startParm.isEmpty() ? page.Page().Search.mid(kQueryPrefixLength) : me.startParm;
  const QStringList parts = URLParameters::ConvertToSimpleDecoding(start).split('^');
  // Text that is not Base64 decodes to nothing and so gives a single part. The alert is then shown
  // and no connect begins.
  if (parts.size() < 2) return Alert("정의되지 않은 값이 넘어왔습니다.");

  me.userID = parts[0];
  me.password = parts[1];
  BeginConnecting();
}

void Intro::OpenTabScreen() const {
  Audio::Play(soundPermitClip);
  tabScreen.SetActive(true);
  WebMobileStarter::WeakeLock();
}

Routine Intro::SendIpCertificate() const {
  // Checked before the call, so that no request goes out over another scheme. The reply's text is
  // not used; a failure is logged.
  if (QUrl(ipLookupURL).scheme() != "https") {
    Log::Warning("Intro.ipLookupURL is not an https address");
    co_return;
  }
  const HttpReply reply = co_await Http::Get(ipLookupURL);
  if (!reply.Ok()) Log::Warning(reply.error);
}
