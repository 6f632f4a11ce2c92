#pragma once

#include "dialogs/cashier/bank_dlg.h"

// Asks the operator to credit a bank transfer.
class ChargeDlg : public BankDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(depositInput)
  OBJECT_FIELD(moneyInput)
  OBJECT_FIELD(chargeButton)
  OBJECT_FIELD(chargeMsg)
  // The amount is read as typed, so it may hold no separators.
  FIELD(bool, useInputField)
  FIELD(double, minimumCharge)

  void WindowOpen() override;
  Q_INVOKABLE void PressCharge();

 private:
  SceneObject AmountInput() const override { return moneyInput; }
  QList<int> QuickSteps() const override { return {1'000, 5'000, 10'000, 50'000, 100'000, 1'000'000}; }
  bool GroupsDigits() const override { return !useInputField; }

  Routine ReadOnOpening();
  Routine Send(QString depositor, qint64 amount);
};
