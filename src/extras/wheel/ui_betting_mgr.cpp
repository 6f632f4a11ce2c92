#include "extras/wheel/ui_betting_mgr.h"

#include "shell/language/multi_language_to_scene.h"
#include "shell/state/my_info.h"

namespace BlackWhite {

void UIBettingMgr::Start() {
  for (const char* group : {"1", "2", "3", "4"}) {
    BindButtons(group, [this](const QString& bet) { PressBettingSelect(bet); });
  }
  BindButtons("BuyPanel/Root/MoneyButtons",
              [this](const QString& amount) { PressBettingMoney(amount.toInt()); });
}

void UIBettingMgr::BindButtons(const QString& group, const std::function<void(const QString& value)>& press) {
  for (const SceneObject& child : At(group).Children()) {
    if (child.IsButton())
      child.OnClick(this, [press, value = child.Name().remove("Button")] { press(value); });
  }
}

void UIBettingMgr::PressBettingSelect(const QString& what) {
  Log::Info(what);
  textBetContent.SetText(TranslateLabel(what));
}

void UIBettingMgr::PressBettingMoney(int m) {
  Log::Info(QString::number(m));
  SetStake(betMoney + m);
}

void UIBettingMgr::SetStake(qint64 stake) {
  betMoney = stake;
  textBetMoney.SetText(MyInfo::GetMoneyString(static_cast<double>(stake)));
}

}  // namespace BlackWhite
