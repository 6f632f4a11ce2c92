#include "dialogs/boards/qna_dlg.h"

#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

constexpr int kRowsPerPage = 10;
constexpr int kLastPage = 10;
constexpr float kRefreshSeconds = 10;
constexpr int kLongestQuestion = 1024;

constexpr char kMayWrite[] = "1";
constexpr char kEarlierUnanswered[] = "-1";

Page WritePage() { return Page("QnAWrite.aspx").With("userid", MyInfo::Instance()->userID); }

QString StateText(bool answered) {
  if (WWWLocated::IsMongolian()) return answered ? "дуусгах" : "хүлээх";
  return answered ? "완료" : "대기";
}

void ReturnToList(DialogBase& from) {
  from.WindowClose();
  if (auto* list = FindComponent<QnAListDlg>()) list->WindowOpen();
}

}  // namespace

void QnAViewDlg::PressGoPrev() { ReturnToList(*this); }

void QnAWriteDlg::WindowOpen() {
  DialogBase::WindowOpen();
  titleInput.SetText({});
  contInput.SetText({});
}

void QnAWriteDlg::PressWrite() {
  // The form is still on the screen, and filled, while it slides out after a post.
  if (press || !IsOpen()) return;
  if (titleInput.Text().isEmpty()) return Alert("제목을 입력해 주세요");
  if (contInput.Text().isEmpty()) return Alert("내용을 입력해 주세요");
  if (contInput.Text().size() > kLongestQuestion) return Alert("1024문자 이하로 작성해 주세요.");
  StartRoutine(QnAWrite());
}

Routine QnAWriteDlg::QnAWrite() {
  const auto busy = press.Hold();
  const HttpReply reply =
      co_await WritePage().With("title", titleInput.Text()).With("cont", contInput.Text()).Post();
  if (!reply.Ok()) co_return Alert(reply.error);
  if (reply.text == kEarlierUnanswered) Alert("미 답변글이 있습니다.");
  PressGoPrev();
}

void QnAWriteDlg::PressGoPrev() { ReturnToList(*this); }

QnAListDlg::QnAListDlg() : BoardListDlg(kRowsPerPage) {}

void QnAListDlg::WindowClose() {
  DialogBase::WindowClose();
  qnaView->WindowClose();
  qnaWrite->WindowClose();
}

void QnAListDlg::Update() {
  if (!IsOpen()) return;
  tm += DeltaTime();
  if (tm < kRefreshSeconds) return;
  tm = 0;
  // A refresh that overtook every slow load would never let one finish.
  if (!IsLoading()) Load();
}

void QnAListDlg::TurnTo(int newPage) {
  if (newPage < 0 || newPage > kLastPage) return;
  page = newPage;
  pageText.SetText(QString::number(page + 1));
  Load();
}

void QnAListDlg::PressQnAWrite() {
  if (!press) StartRoutine(CheckWriteButton());
}

Routine QnAListDlg::CheckWriteButton() {
  const auto busy = press.Hold();
  const HttpReply reply = co_await WritePage().With("check", 1).Get();
  if (reply.text == kEarlierUnanswered)
    Alert("미작성 글이 있습니다. 답변이 완료될때까지 글쓰기가 제한됩니다.");
  if (reply.text == kMayWrite) qnaWrite->WindowOpen();
}

Page QnAListDlg::ListRequest() const {
  return Page("QnAList.aspx").With("userid", MyInfo::Instance()->userID).With("page", page);
}

void QnAListDlg::FillRow(const SceneObject& row, const QStringList& record) const {
  row["RepText"].SetText(StateText(record.value(2) == "Y"));
  row["DateText"].SetText(record.value(3));
}

Page QnAListDlg::EntryRequest(const QString& id) const { return Page("QnAView.aspx").With("idx", id); }

void QnAListDlg::ShowEntry(const QString& /*id*/, const QStringList& record) const {
  qnaView->titleStr = record[0];
  qnaView->contStr = record.value(1);
  qnaView->repStr = record.value(2);
  qnaView->WindowOpen();
}
