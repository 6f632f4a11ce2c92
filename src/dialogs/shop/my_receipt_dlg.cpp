#include "dialogs/shop/my_receipt_dlg.h"

#include "shell/state/my_info.h"

namespace {

enum ReceiptField { kDate, kType, kContents, kAmount, kReceiptFields };

}  // namespace

void MyReceiptDlg::WindowOpen() {
  DialogBase::WindowOpen();
  GoReceiptLog();
}

void MyReceiptDlg::GoReceiptLog() {
  LoadRows(Page("MyReceiptLogs.aspx").With("userid", MyInfo::Instance()->userID), "^", kReceiptFields);
}

void MyReceiptDlg::SetData(const SceneObject& row, const QStringList& fields) const {
  row["Date"].SetText(fields[kDate]);
  row["Type"].SetText(fields[kType]);
  row["Contents"].SetText(fields[kContents]);
  // What the user paid the store, which the public edition's money text would misread.
  row["Amount"].SetText(MoneyField(fields[kAmount], &MyInfo::GetPriceString));
}
