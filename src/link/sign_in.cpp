#include "link/sign_in.h"

#include "platform/device.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"

void LoginReceiver::SetLoginDone(Component* owner, LoginDone done) {
  if (auto* receiver = FindComponent<LoginReceiver>()) {
    receiver->owner_ = owner;
    receiver->loginDone_ = std::move(done);
  }
}

void LoginReceiver::RunLoginDone(int chanel, int result) const {
  if (!owner_ || owner_->IsDestroyed()) return;
  // A copy, because the continuation may store another.
  const LoginDone done = loginDone_;
  done(chanel, result);
}

void OfferAnotherTry(const QString& id) {
  MyInfo& me = *MyInfo::Instance();
  me.startCredentialsRefused = true;
  me.loginID.clear();
  me.loginPass.clear();
  const SceneMgr& scenes = *SceneMgr::Instance();
  if (scenes.CurrentScene() != kStartScene || scenes.IsChanging()) return;
  // A secondary window signs in only as the window that opened it, so it has nothing to offer and closes.
  if (me.subWindow) return AfterAlert(GAlertBox::Instance(), Device::Quit);
  if (auto* window = FindComponent<LoginWindow>()) {
    AfterAlert(window, [window, id] { window->OpenForAnotherTry(id); });
  }
}

QString LoginRequest(const QString& id, const QString& password, short flag) {
  const QString edition = ProjectInfo::Instance()->isPublic ? "0^True" : "0^False";
  return WRITE_PT_USER_LOGIN_REQ(id, edition, password, flag, MyInfo::Instance()->ip);
}
