/*
 * Both components act once, at their start: one moves its object under the stage's kept object,
 * the other sets two lists of roots to opposite states.
 */
#include "shell/scenes/scene_parts.h"

#include "platform/stage.h"
#include "shell/state/game_setting.h"

void DontDestroy::Start() { Object().SetParent(Stage::Instance().Kept()); }

void WebglDirectSetting::Start() {
  const bool direct = GameSetting::Instance()->useAPI;
  for (const SceneObject& root : directOnRoots) root.SetActive(direct);
  for (const SceneObject& root : directOffRoots) root.SetActive(!direct);
}
