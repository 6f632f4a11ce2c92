/*
 * Runs a panel's slides as routines, where starting one stops the other. Both drive ShowAt, for
 * which 1 is fully hidden and 0 is at rest.
 */
#include "shell/widgets/panel_tween.h"

namespace {

constexpr float kDefaultSpeedIn = 1.5f;
constexpr float kDefaultSpeedOut = 2;

}  // namespace

void PanelTween::On() {
  StopAllRoutines();
  StartRoutine(SlideIn());
}

void PanelTween::CloseWindow(const SceneObject& window) {
  // A second close during the slide out would start it over, so it is ignored.
  if (!window.IsActive() || IsClosing()) return;
  StopAllRoutines();
  slideOut_ = StartRoutine(SlideOut(window));
}

Routine PanelTween::SlideIn() {
  // Hides the panel before the wait, or it would stand at its resting place until the slide
  // begins.
  ShowAt(1);
  co_await Wait(wait);
  // With timeScale 0 the slide lasts 1 / 1.5, about 0.67 seconds.
  co_await Tween(1 / (timeScale > 0 ? timeScale : kDefaultSpeedIn), [this](float t) { ShowAt(1 - t); });
}

Routine PanelTween::SlideOut(SceneObject window) {
  co_await Wait(wait);
  co_await Tween(1 / (timeScale > 0 ? timeScale : kDefaultSpeedOut), [this](float t) { ShowAt(t); });
  window.SetActive(false);
}

void PanelTween::ShowAt(float hidden) const {
  Object().SetOffset(target * hidden);
  if (fades) Object().SetOpacity(1 - hidden);
}

void OpenPanel(const SceneObject& panel) {
  auto* const tween = panel.GetComponent<PanelTween>();
  // A panel that is sliding out is still active, so activating it would not bring it back; On
  // stops the slide that would end by hiding it.
  if (tween && tween->IsClosing()) tween->On();
  panel.SetActive(true);
}

void ClosePanel(const SceneObject& panel) {
  if (auto* tween = panel.GetComponent<PanelTween>()) return tween->CloseWindow(panel);
  panel.SetActive(false);
}
