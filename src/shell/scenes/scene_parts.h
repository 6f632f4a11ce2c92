#pragma once

#include "platform/component.h"

// Lets its object outlive the scene, from its start on.
class DontDestroy : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
};

// Shows one of two sets of objects, by whether the hosting page signs the user in.
class WebglDirectSetting : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_LIST(directOnRoots)
  OBJECT_LIST(directOffRoots)

 protected:
  void Start() override;
};
