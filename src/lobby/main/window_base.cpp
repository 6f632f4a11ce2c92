/*
 * Shows and hides a list window's panel, keeping in step the flag and channel index that Hears
 * tests.
 */
#include "lobby/main/window_base.h"

void ListWindow::WindowOpen(int channel) {
  index = channel;
  open = true;
  Panel().SetActive(true);
}

void ListWindow::WindowClose() {
  Panel().SetActive(false);
  open = false;
  if (windowCloseCallback) windowCloseCallback();
}
