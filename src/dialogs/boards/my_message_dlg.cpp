#include "dialogs/boards/my_message_dlg.h"

#include "shell/state/my_info.h"

namespace {

constexpr int kRowsPerPage = 10;
constexpr char kWantsNoAnswer[] = "1";

enum NoteAction { kRead = 0, kAnswer = 1, kAllRead = 3 };

Page NoteView(const QString& idx, NoteAction action) {
  return Page("NoteView.aspx").With("idx", idx).With("write", action);
}

void OpenMessageList() {
  if (auto* list = FindComponent<MyMessageDlg>()) list->WindowOpen();
}

}  // namespace

MyMessageDlg::MyMessageDlg() : BoardListDlg(kRowsPerPage) {}

void MyMessageDlg::SetUp() {
  pager->pageCallBack = [this](int n) {
    page = n;
    Load();
  };
}

void MyMessageDlg::WindowClose() {
  Log::Info("Message WindowClose");
  if (auto* view = FindComponent<MyMessageWrite>()) view->Close();
  DialogBase::WindowClose();
}

void MyMessageDlg::PressLobby() {
  WindowClose();
  if (auto* view = FindComponent<MyMessageWrite>()) view->AskForNewMessageCheck();
}

Page MyMessageDlg::ListRequest() const {
  return Page("NoteList.aspx").With("userid", MyInfo::Instance()->userID).With("page", page);
}

void MyMessageDlg::FillRow(const SceneObject& row, const QStringList& record) const {
  row["RepText"].SetText("--");
  row["DateText"].SetText(record.value(3));
}

Page MyMessageDlg::EntryRequest(const QString& id) const { return NoteView(id, kRead); }

void MyMessageDlg::ShowEntry(const QString& id, const QStringList& record) const {
  MyMessageWrite::idx = id;
  MyMessageWrite::titleStr = record[0];
  MyMessageWrite::contStr = record.value(1);
  MyMessageWrite::repStr = record.value(2);
  MyMessageWrite::attrib = record.value(3);
  if (auto* view = FindComponent<MyMessageWrite>()) view->WindowOpen();
}

void MyMessageWrite::WindowOpen() {
  DialogBase::WindowOpen();
  titleText.SetText(titleStr);
  contentsText.SetText(contStr);
  answerField.SetText(repStr);
  answerField.Set("readOnly", !repStr.isEmpty());
  for (const SceneObject& part : noAnswers) part.SetActive(attrib != kWantsNoAnswer);
}

void MyMessageWrite::WindowClose() {
  if (!IsOpen()) return;
  Close();
  DialogBase::WindowClose();
}

void MyMessageWrite::Close() {
  allRead_ = StartRoutine(WriteAllData());
  messageMark.SetActive(false);
}

void MyMessageWrite::PressWrite() {
  if (answering_) return;
  answerField.SetText("YES");
  StartRoutine(WriteData());
}

void MyMessageWrite::PressGoPrev() {
  WindowClose();
  OpenMessageList();
}

void MyMessageWrite::AskForNewMessageCheck() { StartRoutine(CheckAfterAllRead()); }

Routine MyMessageWrite::WriteData() {
  const auto busy = answering_.Hold();
  const HttpReply reply = co_await NoteView(idx, kAnswer).With("str", answerField.Text()).Get();
  if (!reply.Ok()) Log::Info("Message answer: " + reply.error);
  Close();
  OpenMessageList();
  AskForNewMessageCheck();
}

Routine MyMessageWrite::WriteAllData() {
  const QString shown = idx;
  const HttpReply reply = co_await NoteView(MyInfo::Instance()->userID, kAllRead).Get();
  if (!reply.Ok()) Log::Info("Messages read: " + reply.error);
  // A message that was opened meanwhile stays.
  if (idx == shown) DialogBase::WindowClose();
}

Routine MyMessageWrite::CheckAfterAllRead() {
  const RoutineHandle allRead = allRead_;
  co_await allRead;
  emit checkNewMessage();
}
