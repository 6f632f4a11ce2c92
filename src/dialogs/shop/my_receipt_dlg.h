/*
 * Opening the dialog also loads the log, and SetData then fills a row from its fields.
 */
#pragma once

#include "dialogs/cashier/statement_dlg.h"

// Lists the user's store purchases.
class MyReceiptDlg : public StatementDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  void WindowOpen() override;

 private:
  void GoReceiptLog();
  void SetData(const SceneObject& row, const QStringList& fields) const override;
};
