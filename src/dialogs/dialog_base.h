#pragma once

#include "platform/component.h"
#include "shell/widgets/panel_tween.h"

// A pop-up dialog of the lobby. Its object is a holder that stays active, so its routines go on after
// closing; the holder's first child is the panel that is shown and hidden.
class DialogBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Q_INVOKABLE virtual void WindowOpen() { OpenPanel(Panel()); }
  Q_INVOKABLE virtual void WindowClose() { ClosePanel(Panel()); }

  SceneObject Panel() const { return Object().Child(0); }
  // False from the moment that the panel begins to slide out.
  bool IsOpen() const {
    const auto* const tween = Panel().GetComponent<PanelTween>();
    return Panel().IsActive() && !(tween && tween->IsClosing());
  }
};
