#pragma once

#include "platform/component.h"

// What the in-game menu knows of a seat view, at either kind of table.
class BasePlayer : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE virtual void SetSitAway(bool /*v*/) {}
  Q_INVOKABLE virtual void SetExitMark(bool /*exit*/) {}
};
