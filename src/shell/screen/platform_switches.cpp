/*
 * Switches objects by platform at set-up, and shows a rotate hint from a timed check.
 */
#include "shell/screen/platform_switches.h"

#include "platform/stage.h"
#include "shell/state/my_info.h"

void PlatformHidden::SetUp() {
  const bool listed = offPlatform.contains(static_cast<int>(Device::GetKind()));
  if (listed || (mobileOff && MyInfo::Instance()->isMobile)) Object().SetActive(false);
}

void PlatformVisible::SetUp() {
  if (Device::GetKind() == platform || Device::GetKind() == platform2) Object().SetActive(false);
}

bool MobileRotateHelper::IsInputFieldFocused() {
  const SceneObject focused = Stage::Instance().Focused();
  // A read-only or disabled field does not count as focused for input.
  return focused.IsTextField() && focused.IsInteractable() && !focused.Get<bool>("readOnly");
}

void MobileRotateHelper::Update() {
  if (!action) return;
  // Time counts only once `action` is set, which all instances share. The hint is then refreshed
  // about once a second, not at every frame.
  timer_ += DeltaTime();
  if (timer_ < 1) return;
  timer_ = 0;
  Object().Child(0).SetActive(orientation == GameSetting::Orientation::Potrait);
}
