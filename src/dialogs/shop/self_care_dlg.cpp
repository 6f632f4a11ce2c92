/*
 * Shows the user's limits as two groups of toggles and saves the choice. A toggle's position in
 * its list is the value stored, so the order of the lists matters.
 */
#include "dialogs/shop/self_care_dlg.h"

#include "shell/state/my_info.h"

namespace {

void SwitchOnOnly(const QList<SceneObject>& toggles, int chosen) {
  for (int i = 0; i < toggles.size(); ++i) toggles[i].Set("checked", i == chosen);
}

int LastSwitchedOn(const QList<SceneObject>& toggles) {
  // The highest toggle wins: with 1 and 3 on, the result is 3. Toggle 0 is not read, as 0 is also
  // the result when none is on.
  for (int i = SelfCare::kWidest; i > 0; --i) {
    if (toggles.value(i).Get<bool>("checked")) return i;
  }
  return 0;
}

}  // namespace

void SelfCareDlg::OnEnable() {
  if (!std::exchange(comesWithScene_, false)) WindowOpen();
}

// An edition that would forget the choice does not offer it.
void SelfCareDlg::WindowOpen() {
  if (!SelfCare::Applies()) return;
  const SelfCare& limits = MyInfo::Instance()->selfCare;
  Object().Child(0).SetActive(true);
  SwitchOnOnly(dayUseHour, limits.day);
  SwitchOnOnly(monthChargeAmount, limits.month);
}

void SelfCareDlg::PressAdopt() {
  SelfCare& limits = MyInfo::Instance()->selfCare;
  limits.day = LastSwitchedOn(dayUseHour);
  limits.month = LastSwitchedOn(monthChargeAmount);
  limits.SavePrefs();
  WindowClose();
}
