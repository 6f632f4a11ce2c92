/*
 * Sets both panels in one call, so they never show together.
 */
#include "shell/screen/full_screen_dlg.h"

void FullScreenDlg::Show(bool full, bool window) {
  At("Full").SetActive(full);
  At("Window").SetActive(window);
}
