#pragma once

#include <QObject>
#include <QUrl>
#include <memory>
#include <vector>

#include "platform/scene_object.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

// The window with everything in it, and the frame that drives it all. There is one.
class Stage : public QObject {
  Q_OBJECT

 public:
  // The QML loader thread starts on `early` while the window and its graphics are being made.
  explicit Stage(const QList<QUrl>& early = {});
  ~Stage() override;

  static Stage& Instance();

  QQmlEngine& Engine() const { return *engine_; }
  QQuickWindow& Window() const { return *window_; }
  // Above every object of the loaded scene and every kept one.
  SceneObject Root() const;
  // The object that has the keyboard.
  SceneObject Focused() const;

  // Makes the objects of a QML file under `parent`.
  SceneObject Load(const QUrl& file, const SceneObject& parent);
  // Destroys the loaded scene and makes `file` the next one.
  SceneObject LoadScene(const QUrl& file);
  // The parent of the objects that outlive scenes. They are drawn over the loaded scene.
  SceneObject Kept() const { return keptLayer_; }

  // After a heavy scene has gone: empties the scene graph's pools of buffers and pipelines, and hands the
  // memory that the scene has freed back to the system once the next frames have let go of its graphics.
  void ReleaseGraphics();

  // Lays out and polishes what waits for the next frame, so that pictures are rasterised while the window is
  // still being shown.
  void PolishNow();

  // One frame: start and update steps, routines, end-of-frame routines, then freeing what was destroyed.
  void RunFrame(double seconds);

  // Runs every component's quit step, once, and asks the application to end.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

 signals:
  // A scene or a template has been made and set up. `made` is its root and then everything below it,
  // decoration included, walked once for every listener.
  void instantiated(const QList<SceneObject>& made);
  // Once a frame, between the update steps and the routines.
  void updated();

 private:
  SceneObject AddLayer();
  void ReportFocus();
  void TrimHeap();

  std::unique_ptr<QQmlEngine> engine_;
  std::vector<std::unique_ptr<QQmlComponent>> early_;
  std::unique_ptr<QQuickWindow> window_;
  SceneObject sceneLayer_;
  SceneObject keptLayer_;
  SceneObject scene_;
  bool hasQuit_ = false;
  QMetaObject::Connection trimAfterFrames_;
  int framesBeforeTrim_ = 0;
};
