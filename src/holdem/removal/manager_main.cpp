/*
 * Turns F2 into a call of OutUserDlg::WindowOpen, which checks for an operator again; without such
 * a dialog nothing happens.
 */
#include "holdem/removal/manager_main.h"

#include "holdem/removal/out_user_dlg.h"
#include "link/removal_command.h"
#include "platform/device.h"
#include "platform/input.h"

void ManagerMain::PressUserOut() {
  if (auto* dialog = FindComponent<OutUserDlg>()) dialog->WindowOpen();
}

void ManagerMain::Update() {
  if (Device::IsDesktop() && IsOperator() && Input::KeyDown(Qt::Key_F2)) PressUserOut();
}
