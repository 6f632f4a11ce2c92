#pragma once

#include "dialogs/dialog_base.h"
#include "dialogs/lists/newest_load.h"
#include "shell/web/page.h"
#include "shell/widgets/row_pool.h"

// What the lists of messages, notices and questions share. A list record begins with the entry's title and
// id; its row is named by the id and holds a "Button" that shows the title and opens the entry.
class BoardListDlg : public DialogBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  POINTER_FIELD(QQmlComponent, qnaPref)
  OBJECT_FIELD(root)
  // From 0.
  int page = 0;

  void WindowOpen() override;
  Q_INVOKABLE virtual void PressLobby() { WindowClose(); }
  void PressQnAView(const SceneObject& row);

 protected:
  explicit BoardListDlg(int mostRows) : mostRows_(mostRows) {}

  virtual Page ListRequest() const = 0;
  virtual void FillRow(const SceneObject& row, const QStringList& record) const = 0;
  virtual Page EntryRequest(const QString& id) const = 0;
  virtual void ShowEntry(const QString& id, const QStringList& record) const = 0;

  void Load() { listLoad_.Start(this, ReadPage()); }
  bool IsLoading() const { return listLoad_.IsRunning(); }

 private:
  Routine ReadPage();
  Routine ReadQnAView(QString id);

  int mostRows_;
  RowPool objList;
  NewestLoad listLoad_;
  NewestLoad entryLoad_;
};
