#pragma once

#include <QVector3D>

#include "platform/component.h"

namespace Space {

// False under the software renderer, where nodes still move and fall but nothing of them is seen.
bool CanDraw();

// Where the main camera shows `position`, from (0, 0) at the view's bottom left to (1, 1) at its top right.
QPointF WorldToViewport(QVector3D position);

}  // namespace Space

// Declared inside the View3D whose camera is the main one.
class MainView : public Component, public SingleInstance<MainView> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool drawn READ IsDrawn CONSTANT)

 public:
  bool IsDrawn() const { return Space::CanDraw(); }

 protected:
  void SetUp() override;
};
