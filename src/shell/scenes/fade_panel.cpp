#include "shell/scenes/fade_panel.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

RoutineHandle FadePanel::FadeIn() {
  StopAllRoutines();
  return StartRoutine(Draw());
}

RoutineHandle FadePanel::FadeOut() {
  StopAllRoutines();
  return StartRoutine(Lift());
}

Routine FadePanel::Draw() {
  Curtain().SetActive(true);
  // Nothing behind the curtain may be pressed while the scene is on its way out.
  Curtain().SetInteractable(true);
  co_await Tween(kFadeSeconds, [this](float t) { Curtain().SetOpacity(t); });
}

Routine FadePanel::Lift() {
  Curtain().SetInteractable(false);
  co_await Tween(kFadeSeconds, [this](float t) { Curtain().SetOpacity(1 - t); });
  Curtain().SetActive(false);
}
