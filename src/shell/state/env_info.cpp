/*
 * Stores the looks and the language together under "env", joined by '^', and the sound switch
 * under a key of its own, so either can be loaded or saved without the other.
 */
#include "shell/state/env_info.h"

#include "platform/prefs.h"
#include "shell/web/parse.h"
#include "shell/web/www_located.h"

void EnvInfo::Open() {
  const QStringList fields = Prefs::GetString("env").split('^');
  const std::optional<int> felt = ParseIndex(fields.value(0), kLooks);
  const std::optional<int> front = ParseIndex(fields.value(1), kLooks);
  const std::optional<int> back = ParseIndex(fields.value(2), kLooks);
  // All or nothing: with "1^2^x^eng" no look is taken, and the language is passed over too.
  if (felt && front && back) {
    tableColor = *felt;
    cardFrontDeck = *front;
    cardBackDeck = *back;
    if (QStringList{"kor", "mon", "eng"}.contains(fields.value(3))) language = fields[3];
  }
  WWWLocated::language = language;
}

void EnvInfo::Save() const {
  Prefs::SetString(
      "env", QString("%1^%2^%3^%4^").arg(tableColor).arg(cardFrontDeck).arg(cardBackDeck).arg(language));
}

void EnvInfo::SoundOpen() { sound = Prefs::GetInt("env_sound", 1) == 0 ? 0 : 1; }

void EnvInfo::SoundSave() const { Prefs::SetInt("env_sound", sound); }
