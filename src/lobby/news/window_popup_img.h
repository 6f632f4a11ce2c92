#pragma once

#include "platform/component.h"

// The notice picture that pops up when the lobby starts. Its panel is its first child.
class WindowPopupImg : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The user has closed the pop-up in this run.
  static inline bool opened = false;

  OBJECT_FIELD(backImg)
  // The toggle that keeps the pop-up away for a day.
  OBJECT_FIELD(notOpen)

  // Fetches and shows the picture, whatever the user has asked for.
  Q_INVOKABLE void Open() { StartRoutine(Load()); }
  Q_INVOKABLE void PressClose();

 protected:
  void Start() override;

 private:
  Routine Load();
};
