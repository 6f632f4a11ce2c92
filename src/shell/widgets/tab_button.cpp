/*
 * Connects a row of children as tabs and marks the selected one. A click reaches SetSelect through
 * PressClick, and all tabs are updated before pressCallBack runs, so the callback sees the new
 * selection. A number outside the row clears the selection and reports nothing.
 */
#include "shell/widgets/tab_button.h"

namespace {

constexpr int kNestedButtons = 1;

}  // namespace

void TabButton::SetUp() {
  const QList<SceneObject> children = Object().Children();
  for (int n = 0; n < children.size(); ++n) {
    const auto select = [this, n] { PressClick(n); };
    if (children[n].IsButton()) children[n].OnClick(this, select);
    if (type == kNestedButtons) children[n].Child(0).OnClick(this, select);
  }
}

void TabButton::SetSelect(int n, bool callback) {
  // From 0 to 2. It decides both whether "Check" may show and how many times a selection is
  // reported, so a row with neither pictures nor colours reports none.
  const int looks = int{!buttonSprs.isEmpty()} + int{!colors.isEmpty()};
  const QList<SceneObject> children = Object().Children();
  for (int i = 0; i < children.size(); ++i) {
    const SceneObject tab = type == kNestedButtons ? children[i].Child(0) : children[i];
    const int look = i == n ? 1 : 0;
    tab.Find("Check").SetActive(i == n && looks > 0);
    if (type == kNestedButtons) continue;
    if (!buttonSprs.isEmpty()) tab.SetSprite(buttonSprs.value(look));
    if (!colors.isEmpty()) tab.SetColor(colors.value(look));
  }

  if (!callback || !pressCallBack || n < 0 || n >= children.size()) return;
  for (int report = 0; report < looks; ++report) pressCallBack(n);
}
