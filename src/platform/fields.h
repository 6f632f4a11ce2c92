#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>

#include "platform/scene_object.h"

// A component's scene values. Each macro declares a public member and the property through which QML, the
// settings file and the driver reach it. They stand under `public:` and take no semicolon.

// A value: FIELD(int, pageTot) or, with its default, FIELD(float, fps, 24).
#define FIELD(Type, name, ...)      \
  Q_PROPERTY(Type name MEMBER name) \
  Type name{__VA_ARGS__};

// A value that QML shows through a binding. C++ changes it with set_name(value).
#define LIVE_FIELD(Type, name, ...)                                       \
  Q_PROPERTY(Type name MEMBER name WRITE set_##name NOTIFY name##Changed) \
  Type name{__VA_ARGS__};                                                 \
  Q_SIGNAL void name##Changed();                                          \
  void set_##name(const Type& newValue) {                                 \
    if (name == newValue) return;                                         \
    name = newValue;                                                      \
    Q_EMIT name##Changed();                                               \
  }

// A scene object, held as a SceneObject.
#define OBJECT_FIELD(name)                                   \
  Q_PROPERTY(QObject* name READ get_##name WRITE set_##name) \
  SceneObject name;                                          \
  QObject* get_##name() const { return name.Raw(); }         \
  void set_##name(QObject* newValue) { name = SceneObject(newValue); }

// Several scene objects, held as a QList<SceneObject>; `[first, second]` in QML.
#define OBJECT_LIST(name)                                        \
  Q_PROPERTY(QVariantList name READ get_##name WRITE set_##name) \
  QList<SceneObject> name;                                       \
  QVariantList get_##name() const { return ToVariants(name); }   \
  void set_##name(const QVariantList& newValue) { name = ToSceneObjects(newValue); }

// Another component, or a template (QQmlComponent), held as a QPointer. The type must be complete.
#define POINTER_FIELD(Type, name)    \
  Q_PROPERTY(Type* name MEMBER name) \
  QPointer<Type> name;

QVariantList ToVariants(const QList<SceneObject>& objects);
QList<SceneObject> ToSceneObjects(const QVariantList& variants);
