#pragma once

#include <QQuaternion>
#include <QVector3D>

#include "platform/scene_object.h"

// The handle of a scene object that is a 3D node: y is up, and a node looks along its negative z.
class SpaceObject : public SceneObject {
 public:
  SpaceObject() = default;
  SpaceObject(const SceneObject& object) : SceneObject(object) {}  // NOLINT(google-explicit-constructor)

  // Makes an empty node at the origin of `parent`.
  static SpaceObject Create(const QString& name, const SceneObject& parent);

  QVector3D Position() const;
  void SetPosition(QVector3D position) const;
  QVector3D LocalPosition() const;
  void SetLocalPosition(QVector3D position) const;

  QQuaternion Orientation() const;
  QQuaternion LocalOrientation() const;
  void SetLocalOrientation(const QQuaternion& orientation) const;
  QVector3D Forward() const;

  void SetLocalScale(float scale) const;
};
