/*
 * Opens its panel for operators only, and closes it again after SendRemoval accepts a "force_out"
 * for the name typed in.
 */
#include "dialogs/removal/force_out_user_dlg.h"

#include "link/removal_command.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"

void ForceOutUserDlg::WindowOpen() {
  if (IsOperator()) Object().Child(0).SetActive(true);
}

void ForceOutUserDlg::PressOut() {
  if (!SendRemoval(MyInfo::Instance()->mainChanel, "force_out", nickField.Text())) return;
  Alert(kRemovalSent);
  PressClose();
}
