#pragma once

#include "platform/component.h"

namespace BlackWhite {

// The wheel's betting panel. It shows a bet and adds up a stake; no money moves.
//
// A button's name, less "Button", is its bet in the groups "1" to "4" and its amount in
// "BuyPanel/Root/MoneyButtons".
class UIBettingMgr : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(textBetContent)
  OBJECT_FIELD(textBetMoney)
  qint64 betMoney = 0;

  Q_INVOKABLE void PressBettingSelect(const QString& what);
  Q_INVOKABLE void PressBettingMoney(int m);
  Q_INVOKABLE void PressBettingMoneyReset() { SetStake(0); }

 protected:
  void Start() override;

 private:
  void BindButtons(const QString& group, const std::function<void(const QString& value)>& press);
  void SetStake(qint64 stake);
};

}  // namespace BlackWhite
