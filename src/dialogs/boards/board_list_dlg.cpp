/*
 * Loads a list over HTTP when the dialog opens, and a single entry when its row is pressed.
 * WindowOpen starts ReadPage, which fills the rows, and a row's button leads through PressQnAView
 * to ReadQnAView. Subclasses supply the requests and the display. A failed reply is only logged,
 * and the rows stay as they are.
 */
#include "dialogs/boards/board_list_dlg.h"

namespace {

QList<QStringList> BoardRecords(const HttpReply& reply) { return ParseList(reply.text, "$%", "#$"); }

}  // namespace

void BoardListDlg::WindowOpen() {
  DialogBase::WindowOpen();
  Load();
}

Routine BoardListDlg::ReadPage() {
  const HttpReply reply = co_await ListRequest().Get();
  if (!reply.Ok()) co_return Log::Info("Board list: " + reply.error);
  Log::Info(reply.text);

  // The cut comes before the filter, so dropped records are not made up for by later ones.
  QList<QStringList> records = BoardRecords(reply).mid(0, mostRows_);
  // Without its id an entry cannot be opened.
  records.removeIf([](const QStringList& record) { return record.value(1).isEmpty(); });
  objList.Show(qnaPref, root, records.size(), [&](const SceneObject& row, int i) {
    row.SetName(records[i][1]);
    row["Button"].Child(0).SetText(records[i][0]);
    // The row is captured by value, because the press comes long after this lambda has returned.
    row["Button"].OnClick(this, [this, row] { PressQnAView(row); });
    FillRow(row, records[i]);
  });
}

void BoardListDlg::PressQnAView(const SceneObject& row) { entryLoad_.Start(this, ReadQnAView(row.Name())); }

// The id is taken by value, as a reference could dangle while the routine waits for the reply.
Routine BoardListDlg::ReadQnAView(QString id) {
  const HttpReply reply = co_await EntryRequest(id).Get();
  if (!reply.Ok()) co_return Log::Info("Board entry: " + reply.error);
  const QList<QStringList> records = BoardRecords(reply);
  if (!records.isEmpty()) ShowEntry(id, records.last());
}
