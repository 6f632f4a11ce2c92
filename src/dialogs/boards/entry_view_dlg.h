#pragma once

#include "dialogs/dialog_base.h"

// Shows one entry of a board.
class EntryViewDlg : public DialogBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  OBJECT_FIELD(titleText)
  OBJECT_FIELD(contText)
  // Optional.
  OBJECT_FIELD(repText)

  // The entry that WindowOpen shows.
  QString titleStr;
  QString contStr;
  QString repStr;

  void WindowOpen() override {
    DialogBase::WindowOpen();
    titleText.SetText(titleStr);
    contText.SetText(contStr);
    repText.SetText(repStr);
  }
};
