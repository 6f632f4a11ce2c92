#pragma once

#include "platform/component.h"

// The notice shown after a switch to full screen or back; its children "Full" and "Window" are the two
// panels.
class FullScreenDlg : public Component, public SingleInstance<FullScreenDlg> {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void FullOpen() { Show(true, false); }
  Q_INVOKABLE void WindowOpen() { Show(false, true); }
  Q_INVOKABLE void PressClose() { Show(false, false); }

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  void Show(bool full, bool window);
};
