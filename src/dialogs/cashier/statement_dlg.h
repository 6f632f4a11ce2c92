#pragma once

#include "dialogs/dialog_base.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"
#include "shell/widgets/row_pool.h"

// A dialog with a list of past movements of money.
class StatementDlg : public DialogBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  POINTER_FIELD(QQmlComponent, itemPref)
  OBJECT_FIELD(root)

 protected:
  // Empties the list and loads it from `page`, giving up a load that is under way. Records with fewer than
  // `fieldCount` fields are left out, and a failure leaves the list empty.
  RoutineHandle LoadRows(const Page& page, const QString& fieldMark, int fieldCount);
  virtual void SetData(const SceneObject& row, const QStringList& fields) const = 0;

  // A field as a money text, or with another of MyInfo's texts; one that is no number shows as it is.
  static QString MoneyField(const QString& field, QString (*text)(double) = &MyInfo::GetMoneyString);

 private:
  Routine Load(Page page, QString fieldMark, int fieldCount);

  RowPool delList_;
  RoutineHandle loading_;
};
