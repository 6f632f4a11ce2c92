/*
 * Labels a row of buttons with the names of the seated users and sends a removal for the one
 * pressed. Create hands over the seats and the channel; until then every name is empty and its
 * button disabled.
 */
#include "holdem/removal/out_user_dlg.h"

#include "holdem/seat/player_ctrl.h"
#include "link/removal_command.h"
#include "shell/scenes/alert_box.h"

void OutUserDlg::Create(const QList<PlayerCtrl*>& player, int index) {
  playerCtrl_ = {player.begin(), player.end()};
  index_ = index;
}

void OutUserDlg::WindowOpen() {
  if (!IsOperator()) return;
  Object().Child(0).SetActive(true);
  ShowNames(std::min(playerButtons.size(), playerCtrl_.size()));
}

void OutUserDlg::PressRenew() { ShowNames(playerButtons.size()); }

void OutUserDlg::PressPlayer(int n) {
  // The name comes from the button and not from the seat, so the one removed is the one the
  // operator saw, even if the seat has changed hands since. If sending fails, the dialog stays
  // open.
  if (!SendRemoval(index_, "outside", playerButtons.value(n).Child(0).Text())) return;
  PressClose();
  Alert(kRemovalSent);
}

// buttonCount must not exceed the number of buttons, which are indexed directly; missing seats
// merely give an empty name.
void OutUserDlg::ShowNames(qsizetype buttonCount) const {
  for (int i = 0; i < buttonCount; ++i) {
    const PlayerCtrl* const seat = playerCtrl_.value(i);
    const QString name = seat ? seat->GetUserName() : QString();
    playerButtons[i].SetInteractable(!name.isEmpty());
    playerButtons[i].Child(0).SetText(name);
  }
}
