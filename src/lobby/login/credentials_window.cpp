#include "lobby/login/credentials_window.h"

#include "link/channels.h"
#include "lobby/login/window_register_user.h"
#include "platform/prefs.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"

namespace {

constexpr int kShortestEntry = 2;

QString SavedIdKey() { return ProjectInfo::Instance()->GetPrefKey("login"); }

// What to tell the user about the entries; empty when they may be sent.
QString Complaint(const QString& id, const QString& password) {
  if (id.size() < kShortestEntry) return "아이디를 입력해 주세요";
  if (password.size() < kShortestEntry) return "패스워드를 입력해 주세요";
  if (!WindowRegisterUser::IsLatinOnly(password)) return "한/영 구분해서 시도해 주시기 바랍니다.";
  return {};
}

}  // namespace

void CredentialsWindow::PressRegister() { FindComponent<WindowRegisterUser>()->WindowOpen(); }

void CredentialsWindow::ShowSavedId() const {
  idField.SetText(Prefs::GetString(SavedIdKey(), idField.Text()));
}

void CredentialsWindow::AwaitLoginAnswers() {
  LoginReceiver::SetLoginDone(this, [this](int chanel, int result) { OnLoginDone(chanel, result); });
}

bool CredentialsWindow::SendEntries(short flag) {
  if (press) return false;
  const QString id = idField.Text();
  const QString password = passField.Text();
  if (const QString complaint = Complaint(id, password); !complaint.isEmpty()) {
    Alert(complaint);
    return false;
  }

  set_press(true);
  Prefs::SetString(SavedIdKey(), id);
  SendMain(LoginRequest(id, password, flag));
  MyInfo::Instance()->userID = id;
  MyInfo::Instance()->password = password;
  return true;
}

void CredentialsWindow::OnLoginDone(int chanel, int result) {
  MyInfo& me = *MyInfo::Instance();
  me.tournaChanel = 0;
  if (result == LoginReceiver::kSignedIn && chanel == me.mainChanel) {
    SceneMgr::Instance()->ChangeScene(kLobbyScene, /*fade=*/true);
  }
  set_press(false);
}
