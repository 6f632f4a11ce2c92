/*
 * Builds the QML engine, the window and two layers, then runs the program a frame at a time.
 * Scenes come and go in one layer, while the other keeps its objects. Time enters through
 * RunFrame, which sets the clock and the input before anything else in the frame runs. Instance
 * may be used only while a Stage exists.
 */
#include "platform/stage.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/free_memory.h"
#include "platform/input.h"

namespace {

Stage* instance = nullptr;

}  // namespace

Stage::Stage(const QList<QUrl>& early) : engine_(std::make_unique<QQmlEngine>()) {
  // Set first, so that code called from here on can reach the stage; the window exists only
  // further down.
  instance = this;
  Assets::Open();
  engine_->addImportPath(":/qml");
  for (const QUrl& file : early) {
    early_.push_back(std::make_unique<QQmlComponent>(engine_.get(), file, QQmlComponent::Asynchronous));
  }
  window_ = std::make_unique<QQuickWindow>();
  window_->setColor(Qt::black);
  window_->contentItem()->setObjectName({});
  // Siblings are drawn in the order they were added, so the kept layer must come second.
  sceneLayer_ = AddLayer();
  keptLayer_ = AddLayer();
  Input::Watch(*window_);
  connect(window_.get(), &QWindow::activeChanged, this, &Stage::ReportFocus);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &Stage::Quit);
}

Stage::~Stage() {
  // Objects go first, while the window and the engine they depend on still exist; the engine goes
  // last, after the components made with it.
  sceneLayer_.Destroy();
  keptLayer_.Destroy();
  SceneObject::FreeDestroyed();
  early_.clear();
  window_.reset();
  engine_.reset();
  instance = nullptr;
}

Stage& Stage::Instance() { return *instance; }

SceneObject Stage::Root() const { return SceneObject(window_->contentItem()); }

SceneObject Stage::Focused() const { return SceneObject(window_->activeFocusItem()); }

SceneObject Stage::AddLayer() {
  const SceneObject layer(new QQuickItem(window_->contentItem()));
  layer.SetAnchors({0, 0}, {1, 1});
  layer.SetAnchoredPosition({0, 0});
  return layer;
}

void Stage::ReleaseGraphics() {
  window_->releaseResources();
  // The graphics driver frees the table's buffers some frames late.
  constexpr int kFramesToLetGo = 3;
  // A further call during the countdown starts it again but keeps the one connection.
  framesBeforeTrim_ = kFramesToLetGo;
  if (!trimAfterFrames_)
    trimAfterFrames_ = connect(window_.get(), &QQuickWindow::frameSwapped, this, &Stage::TrimHeap);
}

void Stage::TrimHeap() {
  // The count goes 3, 2, 1, 0, so the third swapped frame trims.
  if (--framesBeforeTrim_ > 0) return;
  // Clearing the handle lets the next release connect again.
  disconnect(std::exchange(trimAfterFrames_, {}));
  GiveBackFreeMemory();
}

SceneObject Stage::Load(const QUrl& file, const SceneObject& parent) {
  QQmlComponent pattern(engine_.get(), file);
  if (!pattern.isError()) return SceneObject::Instantiate(&pattern, parent);
  Log::Error(pattern.errorString());
  return {};
}

SceneObject Stage::LoadScene(const QUrl& file) {
  // The old scene goes even if the new file fails to load; the handle is then empty.
  scene_.Destroy();
  scene_ = Load(file, sceneLayer_);
  return scene_;
}

void Stage::RunFrame(double seconds) {
  Clock::Advance(seconds);
  Input::BeginFrame();
  Component::UpdateAll();
  emit updated();
  RoutineHandle::ResumeDue(/*endOfFrame=*/false);
  RoutineHandle::ResumeDue(/*endOfFrame=*/true);
  SceneObject::FreeDestroyed();
}

void Stage::ReportFocus() {
  for (Component* component : FindComponents<Component>()) component->OnApplicationFocus(window_->isActive());
}

void Stage::Quit() {
  // The exit below emits aboutToQuit, which calls this method again. The flag is set before the
  // loop, so a quit step may call it too.
  if (std::exchange(hasQuit_, true)) return;
  for (Component* component : FindComponents<Component>()) component->Run(&Component::OnApplicationQuit);
  QCoreApplication::exit(0);
}

void Stage::PolishNow() { QQuickWindowPrivate::get(window_.get())->polishItems(); }
