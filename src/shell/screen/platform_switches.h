#pragma once

#include "platform/component.h"
#include "platform/device.h"
#include "shell/state/game_setting.h"

// Switches its object off on the listed platforms and, with `mobileOff`, on any phone.
class PlatformHidden : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Device.Kind values.
  FIELD(QList<int>, offPlatform)
  FIELD(bool, mobileOff)

 protected:
  void SetUp() override;
};

// Despite its name, switches its object off on either of two platforms.
class PlatformVisible : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(Device::Kind, platform)
  FIELD(Device::Kind, platform2)

 protected:
  void SetUp() override;
};

// Shows its first child, a hint to turn the phone, once the hosting page has started it.
class MobileRotateHelper : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(GameSetting::Orientation, orientation)
  static inline bool action = false;
  static inline bool autoFull = false;

  Q_INVOKABLE static void RunStart() { action = true; }
  Q_INVOKABLE static void RunFullScreenAuto() { autoFull = true; }
  Q_INVOKABLE static bool IsInputFieldFocused();

 protected:
  void Update() override;

 private:
  float timer_ = 0;
};
