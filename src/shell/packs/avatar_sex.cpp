/*
 * Reads the avatars' voices into a list indexed by avatar number.
 */
#include "shell/packs/avatar_sex.h"

#include "platform/assets.h"

void AvatarSex::SetUp() {
  RegisterInstance();
  if (txtFileName.isEmpty()) return Log::Error("아바타 File 이름이 없습니다.");

  sex.clear();
  for (const QString& line : Assets::Text(txtFileName).value_or("").split('\n')) {
    if (line.size() < 2) continue;
    // The number before the colon is ignored; an avatar's index is its place among the kept lines.
    const QString mark = line.contains(':') ? line.section(':', 1, 1) : line;
    sex.append(mark.contains('f') ? kFemale : kMale);
  }
}
