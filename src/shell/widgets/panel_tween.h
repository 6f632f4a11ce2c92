#pragma once

#include "platform/component.h"

// Slides its panel in whenever the panel becomes active, and out on CloseWindow.
class PanelTween : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // From the resting place to the hidden one, y up.
  FIELD(QPointF, target)
  FIELD(float, wait)
  // A slide lasts 1 / timeScale seconds; 0 gives each direction its default.
  FIELD(float, timeScale)
  // Fades in and out with the slide, so that a short slide is enough.
  FIELD(bool, fades)

  Q_INVOKABLE void On();
  // Ends by deactivating `window`. A window that is not active is left alone.
  void CloseWindow(const SceneObject& window);
  bool IsClosing() const { return slideOut_.IsRunning(); }

 protected:
  void OnEnable() override { On(); }

 private:
  Routine SlideIn();
  Routine SlideOut(SceneObject window);
  void ShowAt(float hidden) const;

  RoutineHandle slideOut_;
};

// Activates a dialog's panel; one that is sliding out comes back.
void OpenPanel(const SceneObject& panel);
// Deactivates it, after the slide when it has a PanelTween.
void ClosePanel(const SceneObject& panel);
