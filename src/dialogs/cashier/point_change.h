#pragma once

#include "dialogs/cashier/statement_dlg.h"
#include "platform/busy_flag.h"

// Converts between money and saved points. The request travels over the game socket, and the lobby hands the
// answer to SetResult.
class PointChange : public StatementDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The lobby header's labels.
  OBJECT_FIELD(mainMoneyText)
  OBJECT_FIELD(mainSaveText)
  // The dialog's copies of them.
  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(saveText)
  OBJECT_FIELD(m2pInput)
  OBJECT_FIELD(p2mInput)

  // The "cmd" of the relayed request and of its answer.
  static constexpr char kCommand[] = "ChangePointMoney";

  void WindowOpen() override;
  // "m2p" converts money to points and "p2m" points to money. Other codes do nothing.
  Q_INVOKABLE void PressChange(const QString& action);
  Q_INVOKABLE void SetResult(const QString& str);
  // The same conversion as a page call. No button leads here.
  Q_INVOKABLE void WriteMoney(const QString& action, int point);

  BusyFlag press;

 private:
  void CheckInput(const QString& action, const SceneObject& input, double limit);
  Routine SendChangeHttp(int point);
  Routine ChangeByPage(int point);
  Routine GoPointLog();
  void SetData(const SceneObject& row, const QStringList& fields) const override;
  void CopyHeader() const;

  QString cmdAction_;
  // Holds `press` while the relay's answer is awaited.
  RoutineHandle waiting_;
};
