#pragma once

#include <QString>

namespace VuHangulLibrary {

enum class HGState {
  // The next key starts a syllable.
  TURN_INIT_SOUND,
  // The open syllable waits for its vowel, or has one that a second may join.
  TURN_VOWEL,
  TURN_FINAL_CONSONANT,
};

// The open syllable, held as the key letters that typed it. It is always the last character of the text that
// the operations are given.
class HangulState {
 public:
  // Closes the syllable.
  void Init() { *this = {}; }
  // `key` is a key letter that carries a jamo.
  void Input(QString& text, QChar key);
  // Takes the last jamo off the open syllable; false when none is open.
  bool Back(QString& text);

 private:
  void InputAtInitSound(QString& text, QChar key);
  void InputFirstVowel(QString& text, QChar key);
  void InputSecondVowel(QString& text, QChar key);
  void InputFinalConsonant(QString& text, QChar key);
  void LastFinalConsonantToInitSound(QString& text);
  void AwaitWhatFollowsTheVowel();
  void Show(QString& text) const;

  HGState state = HGState::TURN_INIT_SOUND;
  QChar init_sound;
  // Up to two keys each.
  QString vowel;
  QString final_conso;
};

}  // namespace VuHangulLibrary
