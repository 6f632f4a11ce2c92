#pragma once

#include "dialogs/boards/board_list_dlg.h"
#include "dialogs/boards/entry_view_dlg.h"
#include "platform/busy_flag.h"

// One question and its answer.
class QnAViewDlg : public EntryViewDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void PressGoPrev();
};

// The form for a new question. A post that fails keeps what was typed.
class QnAWriteDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(titleInput)
  OBJECT_FIELD(contInput)
  // What SetTitleStr and SetContentStr were last given; the post reads the inputs themselves.
  QString titleStr;
  QString contStr;
  BusyFlag press;

  void WindowOpen() override;
  Q_INVOKABLE void SetTitleStr(const QString& text) { titleStr = text; }
  Q_INVOKABLE void SetContentStr(const QString& text) { contStr = text; }
  Q_INVOKABLE void PressWrite();
  Q_INVOKABLE void PressGoPrev();

 private:
  Routine QnAWrite();
};

// The user's questions to the operator, ten to a page. The list refreshes itself while it is open.
class QnAListDlg : public BoardListDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(pageText)
  POINTER_FIELD(QnAViewDlg, qnaView)
  POINTER_FIELD(QnAWriteDlg, qnaWrite)
  BusyFlag press;

  QnAListDlg();

  void WindowClose() override;
  Q_INVOKABLE void PressPrev() { TurnTo(page - 1); }
  Q_INVOKABLE void PressNext() { TurnTo(page + 1); }
  Q_INVOKABLE void PressQnAWrite();

 protected:
  void Update() override;
  Page ListRequest() const override;
  void FillRow(const SceneObject& row, const QStringList& record) const override;
  Page EntryRequest(const QString& id) const override;
  void ShowEntry(const QString& id, const QStringList& record) const override;

 private:
  void TurnTo(int newPage);
  Routine CheckWriteButton();

  // Seconds that the list has been open since its last refresh.
  float tm = 0;
};
