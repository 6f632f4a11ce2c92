/*
 * Flips a flag on each click, redraws the button from it and reports the new state.
 */
#include "shell/widgets/check_button.h"

#include "shell/language/multi_language_to_scene.h"

void CheckButton::SetUp() {
  Object().OnClick(this, [this] { PressClick(); });
  // Draws the initial state without a report, as nobody has pressed yet.
  UpdateUI(false);
}

void CheckButton::UpdateUI(bool callback) {
  const int state = isOn ? 1 : 0;
  if (!buttonSpr.isEmpty()) {
    Object().SetSprite(buttonSpr.value(state));
  } else if (FindComponent<MultiLanguageToScene>(Among::All)) {
    // Without a MultiLanguageToScene to be found, the caption stays as it is.
    Object().SetText(TranslateLabel(buttonTitle.value(state)));
  }
  if (callback && pressCallBack) pressCallBack(isOn);
}

void CheckButton::PressClick() {
  isOn = !isOn;
  UpdateUI(true);
}
