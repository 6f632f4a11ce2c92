#pragma once

#include "dialogs/dialog_base.h"
#include "platform/busy_flag.h"

// What the charge and the exchange dialog have in common: an amount with its quick buttons, the choice
// between the ordinary and the casino money, and a notice from the back end.
class BankDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The base of ChargeDlg and OutcomeDlg")
  Q_PROPERTY(QList<int> quickSteps READ QuickSteps CONSTANT)

 public:
  // The second one, when it is on, selects the casino money.
  OBJECT_LIST(toggles)

  // Adds the dialog's step number `n` to the amount; -1 resets the amount.
  Q_INVOKABLE void PressSimpleButton(int n);
  Q_INVOKABLE void PressSimpleButtonDirect(int money);
  Q_INVOKABLE void PressReset() { AmountInput().SetText("0"); }
  Q_INVOKABLE void PressLobby() { WindowClose(); }

  BusyFlag press;

 protected:
  // The field "read" of the charge and exchange pages.
  enum Purpose { kSend = 0, kReadLast = 1, kCheck = 2 };
  // The field "div" of the notice page.
  enum Notice { kChargeNotice = 1, kExchangeNotice = 2 };

  virtual SceneObject AmountInput() const = 0;
  virtual QList<int> QuickSteps() const = 0;
  // Whether the amount input may hold thousands separators.
  virtual bool GroupsDigits() const { return true; }

  bool IsCasino() const { return toggles.value(1).Get<bool>("checked"); }
  // The amount that has been entered. When there is none, an alert says so.
  std::optional<qint64> TakeAmount() const;
  static Routine ReadNotice(Notice notice, SceneObject label);

 private:
  QString AmountText() const;
};
