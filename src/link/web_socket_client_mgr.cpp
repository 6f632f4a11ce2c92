#include "link/web_socket_client_mgr.h"

#include "link/game_log.h"
#include "link/sign_in.h"
#include "platform/device.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/page_bridge.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"

namespace {

// An address may carry credentials before its host or in its query.
QString ForTheLog(const QString& address) {
  return QUrl(WebSocketClient::SocketAddress(address)).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

}  // namespace

void WebSocketClientMgr::SetUp() {
  RegisterInstance();
  Log::AddHook(this, HandleException);
  for (int off = 0; off < clients.size(); ++off) GetWebClient(off).Index = off;
}

void WebSocketClientMgr::Update() {
  if (Error.exchange(false)) netErrorPanel.Child(0).SetActive(true);
}

WebSocketClient& WebSocketClientMgr::GetWebClient(int off) const {
  auto* client = clients.value(off).GetComponent<WebSocketClient>();
  if (!client) throw std::out_of_range("There is no channel " + std::to_string(off));
  return *client;
}

QString WebSocketClientMgr::ServerAddress() const {
  const GameSetting& setting = *GameSetting::Instance();
  if (setting.connection == ConnectWhere::LocalServer) return localServerURL;
  return setting.connection == ConnectWhere::TestServer ? setting.testServerURL : setting.serverURL;
}

Routine WebSocketClientMgr::ConnectToMainServer(bool login, int nextScene) {
  const QString address = ServerAddress();
  Log::Info("ConnectToServer:" + ForTheLog(address));
  WebSocketClient& channel = GetWebClient(MyInfo::Instance()->mainChanel);
  co_await channel.ConnectedToServer(address);

  if (!channel.Connected) {
    Alert("서버에 접속할 수 없습니다!");
  } else if (!login) {
    SignInWithoutWindow(nextScene);
  } else if (auto* window = FindComponent<LoginWindow>()) {
    window->WindowOpen();
  }
}

void WebSocketClientMgr::SignInWithoutWindow(int nextScene) {
  const MyInfo& me = *MyInfo::Instance();
  // The start's credentials are forgotten and none have been signed in with since: the user types them.
  if (me.startCredentialsRefused && me.password.isEmpty()) return OfferAnotherTry(me.userID);
  Send(LoginRequest(me.userID, me.password, me.subWindow ? 1 : 0), me.mainChanel);
  LoginReceiver::SetLoginDone(this, [nextScene](int chanel, int result) {
    if (chanel != MyInfo::Instance()->mainChanel) return;
    if (result == LoginReceiver::kSignedIn) return ConnectTournaChanel(nextScene);
    OfferAnotherTry(MyInfo::Instance()->userID);
  });
}

// Tournaments have no address of their own: the main channel carries them too.
void WebSocketClientMgr::ConnectTournaChanel(int nextScene) {
  if (GameSetting::Instance()->connection != ConnectWhere::LocalServer) MyInfo::Instance()->tournaChanel = 0;
  if (nextScene >= 0) SceneMgr::Instance()->ChangeScene(nextScene, /*fade=*/true);
}

void WebSocketClientMgr::ReadBufferClear() const {
  for (int off = 0; off < clients.size(); ++off) GetWebClient(off).ReadBufferClear();
}

void WebSocketClientMgr::PressExit() const {
  if (Device::IsBrowser()) {
    JSWindowUtil::Instance()->CloseGameWindow(/*goLogoutUrl=*/false, /*preferHistoryBack=*/false);
    return;
  }
  Disconnect();
  Device::Quit();
}

void WebSocketClientMgr::PressNetErrorReLogin() const {
  netErrorPanel.Child(0).SetActive(false);
  SceneMgr::Instance()->ChangeScene(kStartScene, /*fade=*/false);
}

Routine WebSocketClientMgr::ReConnectStep() const {
  co_await SceneMgr::Instance()->ChangeScene(kStartScene, /*fade=*/false);
  netErrorPanel.Child(0).SetActive(false);
}

void WebSocketClientMgr::HandleException(const QString& logstr, const QString& stackTrace, LogType type) {
  if (type != LogType::Exception || ProjectInfo::Instance()->connectWhere != ConnectWhere::TestServer) return;
  GameLog::WriteLogDB(stackTrace + " " + logstr);
  GameLog::use = true;
  GameLog::WriteLog(stackTrace);
  GameLog::WriteLog(logstr);
}
