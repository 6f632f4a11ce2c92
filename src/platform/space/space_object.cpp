/*
 * Reads and writes the 3D node behind a handle. Each call casts the object anew; if it is no 3D
 * node, reads return a zero vector or the identity rotation, and writes do nothing.
 */
#include "platform/space/space_object.h"

#include <QtQuick3D/private/qquick3dnode_p.h>

namespace {

QQuick3DNode* NodeOf(const SceneObject& object) { return qobject_cast<QQuick3DNode*>(object.Raw()); }

}  // namespace

SpaceObject SpaceObject::Create(const QString& name, const SceneObject& parent) {
  QQuick3DNode* const holder = NodeOf(parent);
  if (!holder) return {};
  auto* const node = new QQuick3DNode;
  node->setObjectName(name);
  // The QObject parent owns the node and deletes it with the holder; the parent item puts it into
  // the 3D scene, under the holder's transform.
  node->setParent(holder);
  node->setParentItem(holder);
  return SceneObject(node);
}

QVector3D SpaceObject::Position() const {
  const QQuick3DNode* const node = NodeOf(*this);
  return node ? node->scenePosition() : QVector3D();
}

void SpaceObject::SetPosition(QVector3D position) const {
  QQuick3DNode* const node = NodeOf(*this);
  if (!node) return;
  // A node stores its position relative to its parent. Under an unturned, unscaled parent at (10,
  // 0, 0), the scene position (12, 0, 0) is stored as (2, 0, 0).
  node->setPosition(node->parentNode() ? node->parentNode()->mapPositionFromScene(position) : position);
}

QVector3D SpaceObject::LocalPosition() const {
  const QQuick3DNode* const node = NodeOf(*this);
  return node ? node->position() : QVector3D();
}

void SpaceObject::SetLocalPosition(QVector3D position) const {
  if (QQuick3DNode* node = NodeOf(*this)) node->setPosition(position);
}

QQuaternion SpaceObject::Orientation() const {
  const QQuick3DNode* const node = NodeOf(*this);
  return node ? node->sceneRotation() : QQuaternion();
}

QQuaternion SpaceObject::LocalOrientation() const {
  const QQuick3DNode* const node = NodeOf(*this);
  return node ? node->rotation() : QQuaternion();
}

void SpaceObject::SetLocalOrientation(const QQuaternion& orientation) const {
  if (QQuick3DNode* node = NodeOf(*this)) node->setRotation(orientation);
}

QVector3D SpaceObject::Forward() const {
  const QQuick3DNode* const node = NodeOf(*this);
  return node ? node->forward() : QVector3D();
}

// Replaces the present scale on all three axes.
void SpaceObject::SetLocalScale(float scale) const {
  if (QQuick3DNode* node = NodeOf(*this)) node->setScale({scale, scale, scale});
}
