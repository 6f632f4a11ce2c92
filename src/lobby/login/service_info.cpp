/*
 * Stores agreement to the terms as the application version's number, so another number brings the
 * window up again. Opening with consent, closing and agreeing all end in Finish, which hides the
 * panel and runs the caller's continuation.
 */
#include "lobby/login/service_info.h"

#include "platform/device.h"
#include "platform/prefs.h"
#include "shell/scenes/alert_box.h"
#include "shell/web/www_located.h"
#include "shell/widgets/panel_tween.h"

namespace {

const QString kConsentKey = "ServiceInfo";

bool IsOn(const SceneObject& toggle) { return toggle.Get<bool>("checked"); }

}  // namespace

bool ServiceInfo::HasConsent() {
  // The default -1 matches no ordinary version number, so a device with nothing stored has no
  // consent.
  return Prefs::GetFloat(kConsentKey, -1) == Device::ApplicationVersion().toFloat();
}

void ServiceInfo::WindowOpen() { HasConsent() ? Finish(0) : OpenPanel(Object().Child(0)); }

void ServiceInfo::PressTotal() {
  for (const SceneObject& toggle : toggles) toggle.Set("checked", IsOn(totalToggle));
}

void ServiceInfo::PressSingle() { totalToggle.Set("checked", BothAgreed()); }

void ServiceInfo::PressPersonalInfo() { Device::OpenUrl(WWWLocated::MakeURL("personalinfo/infox.html")); }

void ServiceInfo::PressOK() {
  if (!CheckOk()) return Alert("체크박스를 선택하세요");
  Prefs::SetFloat(kConsentKey, Device::ApplicationVersion().toFloat());
  Finish(1);
}

bool ServiceInfo::CheckOk() const { return IsOn(totalToggle) && BothAgreed(); }

bool ServiceInfo::BothAgreed() const { return std::ranges::all_of(toggles, IsOn); }

void ServiceInfo::Finish(int agreedNow) {
  Object().Child(0).SetActive(false);
  // The callback is emptied before it runs, so it fires once and may itself set a new one.
  if (const InfoDoneCallBack done = std::exchange(infoDoneCallBack, {})) done(agreedNow);
}
