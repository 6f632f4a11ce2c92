/*
 * Lists the names that a web page returns and, on a row's button, asks the same page for the money
 * of the name that the row's "TextName" holds.
 */
#include "dialogs/records/my_children_dlg.h"

#include "dialogs/records/record_rows.h"
#include "platform/log.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

namespace {

enum Question { kNames = 0, kMoney = 1 };

Task<HttpReply> Ask(Question question, const QString& user) {
  Page page("MyChildrenInfo.aspx");
  if (question == kNames) Log::Info(page.Address());
  return page.With("user_id", user).With("type", question).Get();
}

}  // namespace

void MyChildrenDlg::WindowOpen() {
  load_.Start(this, ReadList());
  DialogBase::WindowOpen();
}

Routine MyChildrenDlg::ReadList() {
  delList.Clear();
  const HttpReply reply = co_await Ask(kNames, MyInfo::Instance()->userID);
  if (!reply.Ok()) co_return Alert(reply.error);

  QStringList names = reply.text.split(',');
  // Each name ends with a comma, so "a,b," splits into a, b and an empty piece, which would become
  // a nameless row.
  names.removeLast();
  delList.Show(itemPref, root, names.size(), [&](const SceneObject& row, int i) {
    row["TextName"].SetText(names[i]);
    row["Button"].OnClick(this, [this, row] { PressChildInfo(row); });
  });
}

void MyChildrenDlg::PressChildInfo(const SceneObject& row) {
  // ReadUserInfo holds `press`, so a press on any row is dropped until the running question is
  // answered.
  if (!press) StartRoutine(ReadUserInfo(row));
}

Routine MyChildrenDlg::ReadUserInfo(SceneObject row) {
  const auto busy = press.Hold();
  const HttpReply reply = co_await Ask(kMoney, row["TextName"].Text());
  if (!reply.Ok()) co_return Alert(reply.error);
  // The list may have been rebuilt meanwhile.
  row.Find("TextBet").SetText(AmountText(ParseErrorCode(reply.text) ? QString() : reply.text));
}
