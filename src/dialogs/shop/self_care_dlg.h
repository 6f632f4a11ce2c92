#pragma once

#include "platform/component.h"

// Lets the user choose a daily play window and a monthly charge limit.
class SelfCareDlg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Toggles in the order of SelfCare's `day` and `month`.
  OBJECT_LIST(dayUseHour)
  OBJECT_LIST(monthChargeAmount)

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose() { Object().Child(0).SetActive(false); }
  Q_INVOKABLE void PressAdopt();

 protected:
  void SetUp() override { comesWithScene_ = Object().IsActiveInHierarchy(); }
  // Switching the holder on opens the dialog; merely entering the lobby does not.
  void OnEnable() override;

 private:
  bool comesWithScene_ = false;
};
