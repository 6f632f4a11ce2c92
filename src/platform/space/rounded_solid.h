#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuick3DGeometry>

#include "platform/fields.h"

// A profile swept round an upright rectangle: a disc when the rectangle is a point, a table top when it is a
// line, a card otherwise. The texture is laid on from above and covers the widest part exactly.
class RoundedSolid : public QQuick3DGeometry {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The rectangle's size along x and z.
  FIELD(QSizeF, core, 0, 0)
  // Points of (distance from the rectangle, height), from the middle of the top outwards and down. A point
  // that is given twice makes a sharp edge.
  FIELD(QVariantList, profile)
  FIELD(int, cornerSteps, 8)

 protected:
  void componentComplete() override;
};
