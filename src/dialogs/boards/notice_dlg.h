#pragma once

#include "dialogs/boards/board_list_dlg.h"
#include "dialogs/boards/entry_view_dlg.h"

// One notice or event.
class NoticeViewDlg : public EntryViewDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The list to return to; optional.
  POINTER_FIELD(DialogBase, noticeList)
  // The ScrollList that holds the content.
  OBJECT_FIELD(scorllBar)

  void WindowOpen() override;
  Q_INVOKABLE void PressGoPrev();
  // Where an object lies in the window, y down, at the size that it is drawn.
  static QRectF RectTransformToScreenSpace(const SceneObject& object);
};

// The operator's notices or, with `eventPage`, the events.
class NoticeListDlg : public BoardListDlg {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(NoticeViewDlg, noticeView)
  FIELD(bool, eventPage)

  NoticeListDlg();

  void WindowClose() override;

 protected:
  Page ListRequest() const override;
  void FillRow(const SceneObject& row, const QStringList& record) const override;
  Page EntryRequest(const QString& id) const override;
  void ShowEntry(const QString& id, const QStringList& record) const override;

 private:
  Page OnThisBoard(Page request) const;
};
