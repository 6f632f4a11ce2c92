/*
 * Keeps `full` and the visible button in step, and passes each press to the host and the notice
 * where these exist. Without a host, a press still swaps the buttons.
 */
#include "shell/screen/screen_button.h"

#include "shell/screen/full_screen_dlg.h"

void ScreenButton::SetUp() { Show(FullScreenHost::current && FullScreenHost::current->IsFullScreen()); }

void ScreenButton::PressFull() {
  // A repeated press neither asks the host again nor reopens the notice.
  if (full) return;
  if (FullScreenHost::current) FullScreenHost::current->FullScreen();
  Show(true);
  if (FullScreenDlg::Instance()) FullScreenDlg::Instance()->FullOpen();
}

void ScreenButton::PressWindow() {
  if (!full) return;
  if (FullScreenHost::current) FullScreenHost::current->WindowScreen();
  Show(false);
  if (FullScreenDlg::Instance()) FullScreenDlg::Instance()->WindowOpen();
}

void ScreenButton::Show(bool isFull) {
  full = isFull;
  fullButton.SetActive(!full);
  windowButton.SetActive(full);
}
