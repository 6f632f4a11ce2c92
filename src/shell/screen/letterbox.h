#pragma once

#include "platform/component.h"

// What the two letterboxes share: they are off on the desktop and follow changes of the screen's size.
class Letterbox : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  FIELD(float, targetAspect, 2)
  FIELD(bool, watchContinuously, true)
  FIELD(bool, ON, true)

  Q_INVOKABLE void Apply();

 protected:
  void SetUp() override;
  void Update() override;
  virtual void Fit() = 0;
  // The largest size of the target aspect inside `room`.
  QSizeF FittedInto(QSizeF room) const { return QSizeF(targetAspect, 1).scaled(room, Qt::KeepAspectRatio); }

 private:
  QSize lastSize_;
};

// Keeps its 3D view at `width` : `height` in the middle of its parent.
class CameraLetterbox : public Letterbox {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, width, 18)
  FIELD(float, height, 9)

 protected:
  void SetUp() override;
  void Fit() override;
};

// Keeps `content` (by default the first child) at the target aspect, with bars over the rest of its object.
class UILetterboxOverlay : public Letterbox {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QSizeF, referenceResolution, 2160, 1080)
  FIELD(bool, scaleContentByReference, true)
  OBJECT_FIELD(content)
  FIELD(QColor, barsColor, Qt::black)
  FIELD(bool, notCreateBar)

 protected:
  void SetUp() override;
  void Fit() override;

 private:
  void PlaceBar(const QString& name, QPointF side, QSizeF size) const;
};

// Conversions between window points (y down) and points of a letterbox's content, from its lower left corner.
namespace LetterboxPointer {

// False when the point lies outside the content; `contentPoint` is set all the same.
bool TryScreenToContentPoint(const SceneObject& content, QPointF screenPoint, QPointF& contentPoint);
QPointF ToNormalized(const SceneObject& content, QPointF contentPoint);
QPointF ContentToScreenPoint(const SceneObject& content, QPointF contentPoint);

}  // namespace LetterboxPointer
