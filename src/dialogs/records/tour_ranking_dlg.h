#pragma once

#include "dialogs/dialog_base.h"
#include "dialogs/lists/newest_load.h"
#include "shell/widgets/row_pool.h"

// The final ranking of one tournament.
class TourRankingDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(root)
  POINTER_FIELD(QQmlComponent, itemPref)

  using DialogBase::WindowOpen;
  Q_INVOKABLE void WindowOpen(const QString& seq);
  Q_INVOKABLE void PressClose();
  // Drops the rows, and the load that would bring more.
  Q_INVOKABLE void Clear();

 private:
  Routine ReadTourUserRanking(QString seq);

  RowPool delList;
  NewestLoad load_;
};
