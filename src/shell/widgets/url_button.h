#pragma once

#include "platform/component.h"
#include "platform/device.h"

// Makes its button open an address in the system browser.
class URLButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, goURL)

  Q_INVOKABLE void PressGo() const { Device::OpenUrl(goURL); }

 protected:
  void SetUp() override {
    Object().OnClick(this, [this] { PressGo(); });
  }
};
