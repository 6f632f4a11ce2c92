#pragma once

#include "dialogs/boards/board_list_dlg.h"
#include "platform/busy_flag.h"
#include "shell/widgets/bt_pager.h"

// The operator's messages to the user, ten to a page. Closing the list marks them all as read.
class MyMessageDlg : public BoardListDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(BtPager, pager)

  MyMessageDlg();

  void WindowClose() override;
  void PressLobby() override;

 protected:
  void SetUp() override;
  Page ListRequest() const override;
  void FillRow(const SceneObject& row, const QStringList& record) const override;
  Page EntryRequest(const QString& id) const override;
  void ShowEntry(const QString& id, const QStringList& record) const override;
};

// One message, which the user may acknowledge.
class MyMessageWrite : public DialogBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(titleText)
  OBJECT_FIELD(contentsText)
  OBJECT_FIELD(answerField)
  // Hidden for a message that wants no answer.
  OBJECT_LIST(noAnswers)
  // The lobby's new-message mark.
  OBJECT_FIELD(messageMark)

  // The message that WindowOpen shows.
  static inline QString idx;
  static inline QString titleStr;
  static inline QString contStr;
  static inline QString repStr;
  static inline QString attrib;

  void WindowOpen() override;
  void WindowClose() override;
  // Marks all messages as read and hides the mark.
  Q_INVOKABLE void Close();
  Q_INVOKABLE void PressWrite();
  Q_INVOKABLE void PressGoPrev();
  // Emits checkNewMessage once the back end has been told what was read; sooner, it would count those again.
  void AskForNewMessageCheck();

 signals:
  void checkNewMessage();

 private:
  Routine WriteData();
  Routine WriteAllData();
  Routine CheckAfterAllRead();

  BusyFlag answering_;
  RoutineHandle allRead_;
};
