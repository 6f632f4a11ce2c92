/*
 * Polls F2 for operators to open the panel, which stays open when SendRemoval returns false for
 * the "lobby_out".
 */
#include "dialogs/removal/lobby_out_user_dlg.h"

#include "link/removal_command.h"
#include "platform/input.h"
#include "shell/state/my_info.h"

void LobbyOutUserDlg::PressOut() {
  if (SendRemoval(MyInfo::Instance()->mainChanel, "lobby_out", nickName.Text())) PressClose();
}

void LobbyOutUserDlg::Update() {
  if (IsOperator() && Input::KeyDown(Qt::Key_F2)) Object().Child(0).SetActive(true);
}
