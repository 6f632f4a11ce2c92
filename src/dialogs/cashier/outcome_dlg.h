#pragma once

#include "dialogs/cashier/bank_dlg.h"

// Asks for an exchange: game money paid out to a bank account.
class OutcomeDlg : public BankDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(outMoneyInput)
  OBJECT_FIELD(bankInput)
  OBJECT_FIELD(accountInput)
  // The account holder.
  OBJECT_FIELD(depositInput)
  OBJECT_FIELD(phoneInput)
  // The exchange password, which is not required while this is hidden.
  OBJECT_FIELD(passInput)
  OBJECT_FIELD(outcomButton)
  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(casinoText)
  OBJECT_FIELD(outcomeMsg)
  FIELD(int, maxLimited, 10'000'000)
  FIELD(int, minLimited, 10'000)
  // The hours between two exchanges. The back end enforces them; the dialog only names them.
  FIELD(int, minHour)

  void WindowOpen() override;
  Q_INVOKABLE void PressCharge();
  Q_INVOKABLE static QString MD5HashFunc(const QString& str);

 private:
  SceneObject AmountInput() const override { return outMoneyInput; }
  QList<int> QuickSteps() const override { return {10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000}; }

  Routine ReadOnOpening();
  Routine CheckAllowed();
  Routine ReadLastAccount();
  Routine Send(qint64 amount);
  void Refuse(int code);
};
