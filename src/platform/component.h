#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQmlComponent>
#include <QQmlParserStatus>
#include <map>
#include <vector>

#include "platform/fields.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

// The base of everything that gives a scene object behaviour. A component is declared inside its object in
// QML.
//
// Its steps, in order:
//   SetUp      once, as soon as its whole scene or template exists, whether the object is active or not
//   OnEnable   whenever the object becomes active (all SetUps of the scene have run by then)
//   Start      once, in the first frame in which the object is active
//   Update     once a frame while the object is active
//   OnDisable  whenever the object becomes inactive; this also stops the component's routines
//   OnDestroy  once, when the object is destroyed
class Component : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS

 public:
  ~Component() override;

  // The object that this component is declared in.
  SceneObject Object() const { return object_; }
  // Short for Object()[path].
  SceneObject At(const QString& path) const { return object_[path]; }
  bool IsActive() const { return active_; }
  bool IsDestroyed() const { return destroyed_; }

  // Runs `routine` at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  // Stops waits begun with After too, but not repeating steps.
  void StopAllRoutines();
  RoutineHandle After(double seconds, std::function<void()> step);
  // Runs `step` after `delay` and then every `interval`. A step of the same name is replaced.
  void Repeat(const QString& name, double delay, double interval, std::function<void()> step);
  void CancelRepeat(const QString& name);

  // Puts a component that was made in C++ on `object`, which owns it from then on.
  void AttachTo(const SceneObject& object);
  // Takes the component off its object for good.
  void Remove();

  // Every component in order of creation. Entries may be null or destroyed.
  static const std::vector<QPointer<Component>>& Registry();
  static QList<Component*> On(const SceneObject& object);

 protected:
  virtual void SetUp() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Stage;

  void classBegin() override;
  void componentComplete() override;

  static void SetUpNew();
  static void UpdateAll();
  RoutineHandle Prepare(Routine routine);
  void Run(void (Component::*step)());
  void RefreshActive();
  void StopEverything();
  void Retire();

  SceneObject object_;
  std::vector<RoutineHandle> routines_;
  std::map<QString, RoutineHandle> repeats_;
  bool complete_ = false;
  bool setUp_ = false;
  bool active_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

enum class Among { Active, All };

template <class T>
QList<T*> FindComponents(Among among = Among::Active) {
  QList<T*> found;
  for (const QPointer<Component>& component : Component::Registry()) {
    if (!component || (among == Among::Active ? !component->IsActive() : component->IsDestroyed())) continue;
    if (T* match = qobject_cast<T*>(component.data())) found.append(match);
  }
  return found;
}

template <class T>
T* FindComponent(Among among = Among::Active) {
  return FindComponents<T>(among).value(0);
}

// Gives a component class a static Instance(): the one that registered last, or null once that is destroyed.
template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_ && !instance_->IsDestroyed() ? instance_.data() : nullptr; }

 protected:
  void RegisterInstance() { instance_ = static_cast<T*>(this); }

 private:
  static inline QPointer<T> instance_;
};
