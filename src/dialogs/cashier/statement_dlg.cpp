/*
 * Fills a derived dialog's list from a web page: the reply is split into records at "#", short
 * ones are dropped, and SetData writes the rest into pooled rows.
 */
#include "dialogs/cashier/statement_dlg.h"

#include "shell/web/parse.h"

RoutineHandle StatementDlg::LoadRows(const Page& page, const QString& fieldMark, int fieldCount) {
  loading_.Stop();
  delList_.Clear();
  loading_ = StartRoutine(Load(page, fieldMark, fieldCount));
  return loading_;
}

// The parameters are copies because the routine can outlive the call that started it, and with it
// the caller's arguments.
Routine StatementDlg::Load(Page page, QString fieldMark, int fieldCount) {
  const HttpReply reply = co_await page.Get();
  if (!reply.Ok()) Log::Warning(page.Address() + " " + reply.error);

  QList<QStringList> records = ParseList(reply.text, "#", fieldMark);
  records.removeIf([&](const QStringList& fields) { return fields.size() < fieldCount; });
  delList_.Show(itemPref, root, records.size(),
                [&](const SceneObject& row, int i) { SetData(row, records[i]); });
}

QString StatementDlg::MoneyField(const QString& field, QString (*text)(double)) {
  const std::optional<double> money = ParseNumber(field);
  return money ? text(*money) : field;
}
