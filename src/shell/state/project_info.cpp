/*
 * Holds the run's single ProjectInfo and checks for preferences under app-prefixed keys.
 */
#include "shell/state/project_info.h"

#include "platform/prefs.h"

ProjectInfo* ProjectInfo::Instance() {
  static ProjectInfo instance;
  return &instance;
}

bool ProjectInfo::HasPrefKey(const QString& key) const { return Prefs::HasKey(GetPrefKey(key)); }
