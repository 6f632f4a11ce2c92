#pragma once

#include "platform/component.h"
#include "shell/state/my_info.h"

// With `off`, keeps its object out of a secondary desktop window.
class SubwinOffUI : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(bool, off)

 protected:
  void SetUp() override {
    if (off && MyInfo::Instance()->subWindow) Object().SetActive(false);
  }
};
