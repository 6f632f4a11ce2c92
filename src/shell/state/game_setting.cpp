#include "shell/state/game_setting.h"

#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/www_located.h"

void GameSetting::SetUp() {
  RegisterInstance();
  // The stored preferences replace this once the user has chosen a language.
  MyInfo::envInfo.language = defaultLanguage;
  WWWLocated::language = defaultLanguage;
  ProjectInfo::Instance()->orientation = orientation;
}
