#pragma once

#include "link/channels.h"
#include "platform/input.h"
#include "platform/space/space_object.h"
#include "shell/state/game_slot.h"

// An aid for laying out a table: the Q key puts `marker` on the screen over the node `target`.
class TestCoord : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(marker)
  OBJECT_FIELD(target)

  Q_INVOKABLE void SetWorldToScreen() const {
    MainSlot().SetWorldToScreen(marker, SpaceObject(target).Position(), {});
  }

 protected:
  void Update() override {
    if (Input::KeyDown(Qt::Key_Q)) SetWorldToScreen();
  }
};
