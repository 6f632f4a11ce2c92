#pragma once

#include "platform/component.h"

// The pictures of the action balloon, in the order of RaceAttrib.
class BaBaloonPack : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, normalSpr)
};
