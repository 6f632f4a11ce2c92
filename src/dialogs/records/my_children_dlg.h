#pragma once

#include "dialogs/dialog_base.h"
#include "dialogs/lists/newest_load.h"
#include "platform/busy_flag.h"
#include "shell/widgets/row_pool.h"

// The players whom the user has referred. A player's money is read on request.
class MyChildrenDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(root)
  POINTER_FIELD(QQmlComponent, itemPref)
  BusyFlag press;

  void WindowOpen() override;
  void PressChildInfo(const SceneObject& row);

 private:
  Routine ReadList();
  Routine ReadUserInfo(SceneObject row);

  RowPool delList;
  NewestLoad load_;
};
