#pragma once

#include "platform/component.h"

// Three ways to show a sequence of sprites on the component's own picture.

// Shows each frame for `onePerSec` seconds. The frames come from the pack `resourcePackName`, or else `sprs`.
class FrameImageAni : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, sprs)
  FIELD(QString, resourcePackName)
  FIELD(bool, autoStart)
  FIELD(bool, loop)
  FIELD(float, onePerSec)

  Q_INVOKABLE void Run() { StartRoutine(Play()); }
  Q_INVOKABLE void Stop() { StopAllRoutines(); }

 protected:
  void OnEnable() override;

 private:
  Routine Play();
};

// Steps every `tick` seconds and hides for `delay` seconds between loops. Without `loop` it holds its last
// frame.
class ImageSpriteAni : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, sprite)
  FIELD(bool, loop)
  FIELD(float, tick)
  FIELD(float, delay)
  int status = 0;

 protected:
  void Update() override;

 private:
  void Pause(bool pause);

  float timer_ = 0;
  bool pausing_ = false;
};

// Runs from its first frame whenever it is switched on; it loops, or after one pass removes or hides its
// object.
class Animation_seq : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, fps, 24)
  // For a 3D object, which takes them through its `sprite` property as a picture does.
  FIELD(QStringList, frames)
  FIELD(QStringList, framesprs)
  FIELD(bool, autoDestory)
  FIELD(bool, autoDisable)
  int frameIndex = 0;

 protected:
  void OnEnable() override;

 private:
  void NextFrame();
};
