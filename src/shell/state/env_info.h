#pragma once

#include <QString>

// The user's display and sound preferences.
class EnvInfo {
 public:
  // Felts, card faces and card backs each come in this many looks.
  static constexpr int kLooks = 4;

  // Reads the stored display preferences, unless they are damaged, and makes `language` the current language.
  void Open();
  void Save() const;
  void SoundOpen();
  void SoundSave() const;

  int tableColor = 0;
  int cardBackDeck = 0;
  int cardFrontDeck = 0;
  // 1 deals fast.
  int cardGiveSpeed = 0;
  int sound = 1;
  QString language = "kor";
};
