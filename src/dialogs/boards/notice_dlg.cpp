#include "dialogs/boards/notice_dlg.h"

#include <QQuickItem>

#include "platform/log.h"

namespace {

constexpr int kRows = 30;
constexpr int kEventType = 1;

}  // namespace

void NoticeViewDlg::WindowOpen() {
  EntryViewDlg::WindowOpen();
  scorllBar.Set("contentY", 0);
}

void NoticeViewDlg::PressGoPrev() {
  WindowClose();
  if (noticeList) noticeList->WindowOpen();
}

QRectF NoticeViewDlg::RectTransformToScreenSpace(const SceneObject& object) {
  const QQuickItem* const item = object.Item();
  return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

NoticeListDlg::NoticeListDlg() : BoardListDlg(kRows) {}

void NoticeListDlg::WindowClose() {
  DialogBase::WindowClose();
  noticeView->WindowClose();
}

Page NoticeListDlg::OnThisBoard(Page request) const {
  return eventPage ? request.With("type", kEventType) : request;
}

Page NoticeListDlg::ListRequest() const { return OnThisBoard(Page("NoticeList.aspx")); }

void NoticeListDlg::FillRow(const SceneObject& row, const QStringList& record) const {
  row["DateText"].SetText(record.value(2));
}

Page NoticeListDlg::EntryRequest(const QString& id) const {
  return OnThisBoard(Page("NoticeView.aspx").With("idx", id));
}

void NoticeListDlg::ShowEntry(const QString& /*id*/, const QStringList& record) const {
  noticeView->titleStr = record[0];
  noticeView->contStr = record.value(1);
  noticeView->WindowOpen();
  Log::Info(noticeView->contStr);
}
