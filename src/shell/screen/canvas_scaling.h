#pragma once

#include "platform/component.h"
#include "shell/state/game_setting.h"

// Chooses the reference resolution of its ScreenCanvas, and the camera's field of view, from the screen's
// aspect ratio. It follows the window when that is resized.
class AutoCanvasSetting : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(camera)
  // The canvas belongs to a table.
  FIELD(bool, inGame)

  Q_INVOKABLE void GetCanvasHeightFromScreenSize(GameSetting::Orientation orientation);
  Q_INVOKABLE void SetLandscape(float x, float y) { SetScreen({x, y}, GameSetting::Orientation::Landscape); }
  Q_INVOKABLE void SetPotrait(float x, float y) { SetScreen({x, y}, GameSetting::Orientation::Potrait); }

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void FollowWindow();
  void SetScreen(QSizeF size, GameSetting::Orientation orientation);

  QSize window_;
};

// The variant that matches the screen's longer side.
class AutoCanvasSetting2 : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void GetCanvasHeightFromScreenSize(GameSetting::Orientation orientation);

 protected:
  void SetUp() override { GetCanvasHeightFromScreenSize(GameSetting::Instance()->orientation); }
};

// Stretches its object upright on tall portrait screens, and squeezes it on wide ones.
class ScreenRatioSIzeSetting : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(canvasRoot)

  Q_INVOKABLE void SetScaler(GameSetting::Orientation orientation);

 protected:
  void SetUp() override { SetScaler(GameSetting::Instance()->orientation); }
};
