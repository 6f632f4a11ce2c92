#include "platform/component.h"

#include <QQuickItem>

#include "platform/input.h"
#include "platform/settings.h"

namespace {

std::vector<QPointer<Component>> registry;
// Made but not set up yet, in order of creation.
QList<QPointer<Component>> newcomers;

Routine RunAfter(double seconds, std::function<void()> step) {
  co_await Wait(seconds);
  step();
}

Routine RunRepeatedly(double delay, double interval, std::function<void()> step) {
  for (double due = Clock::Now() + delay;; due += interval) {
    co_await Wait(due - Clock::Now());
    step();
  }
}

}  // namespace

Component::~Component() { StopEverything(); }

const std::vector<QPointer<Component>>& Component::Registry() { return registry; }

QList<Component*> Component::On(const SceneObject& object) {
  if (!object) return {};
  return object.Raw()->findChildren<Component*>(QString(), Qt::FindDirectChildrenOnly);
}

void Component::classBegin() {
  // The object that the declaration stands in, before a default property moves the component elsewhere.
  object_ = SceneObject(parent());
  registry.emplace_back(this);
  newcomers.append(this);
}

void Component::componentComplete() {
  setParent(object_.Raw());
  Settings::ApplyTo(*this);
  complete_ = true;
}

void Component::AttachTo(const SceneObject& object) {
  setParent(object.Raw());
  classBegin();
  componentComplete();
  SetUpNew();
}

void Component::Remove() {
  Retire();
  setParent(nullptr);
  deleteLater();
}

void Component::SetUpNew() {
  // A SetUp that makes an object comes here again; the outer batch is then already out of the list.
  QList<QPointer<Component>> batch;
  newcomers.removeIf([&](const QPointer<Component>& component) {
    if (component && component->complete_) batch.append(component);
    return !component || component->complete_;
  });

  for (const QPointer<Component>& component : batch) {
    if (component && !component->destroyed_) component->Run(&Component::SetUp);
  }
  for (const QPointer<Component>& component : batch) {
    if (!component) continue;
    component->setUp_ = true;
    if (QQuickItem* item = component->object_.Item()) {
      connect(item, &QQuickItem::visibleChanged, component, &Component::RefreshActive);
    }
    component->RefreshActive();
  }
}

void Component::UpdateAll() {
  std::erase_if(registry, [](const QPointer<Component>& component) { return !component; });
  SetUpNew();

  // By index: a step may make more components.
  for (size_t i = 0; i < registry.size(); ++i) {
    Component* const component = registry[i];
    if (component && component->active_ && !std::exchange(component->started_, true)) {
      component->Run(&Component::Start);
    }
  }
  for (size_t i = 0; i < registry.size(); ++i) {
    Component* const component = registry[i];
    if (component && component->active_ && component->started_) component->Run(&Component::Update);
  }
}

void Component::Run(void (Component::*step)()) {
  const Input::Reader reading(&object_);
  Log::Contain(metaObject()->className(), [&] { (this->*step)(); });
}

void Component::RefreshActive() {
  const bool active = setUp_ && !destroyed_ && object_.IsActiveInHierarchy();
  if (active == std::exchange(active_, active)) return;
  if (!active) StopEverything();
  Run(active ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (std::exchange(destroyed_, true)) return;
  RefreshActive();
  StopEverything();
  if (setUp_) Run(&Component::OnDestroy);
}

RoutineHandle Component::Prepare(Routine routine) { return {std::move(routine), metaObject()->className()}; }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_) return {};
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const RoutineHandle handle = routines_.emplace_back(Prepare(std::move(routine)));
  handle.Begin();
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

RoutineHandle Component::After(double seconds, std::function<void()> step) {
  return StartRoutine(RunAfter(seconds, std::move(step)));
}

void Component::Repeat(const QString& name, double delay, double interval, std::function<void()> step) {
  if (destroyed_) return;
  CancelRepeat(name);
  repeats_[name] = Prepare(RunRepeatedly(delay, interval, std::move(step)));
  repeats_[name].Begin();
}

void Component::CancelRepeat(const QString& name) {
  if (const auto entry = repeats_.extract(name)) entry.mapped().Stop();
}

void Component::StopEverything() {
  StopAllRoutines();
  for (const auto& [name, handle] : std::exchange(repeats_, {})) handle.Stop();
}
