#include "hangul/hangul_state.h"

#include "hangul/korean_char_maker.h"

namespace VuHangulLibrary {

using namespace KoreanCharMaker;
using enum HGState;

void HangulState::Input(QString& text, QChar key) {
  switch (state) {
    case TURN_INIT_SOUND:
      return InputAtInitSound(text, key);
    case TURN_VOWEL:
      return vowel.isEmpty() ? InputFirstVowel(text, key) : InputSecondVowel(text, key);
    case TURN_FINAL_CONSONANT:
      return InputFinalConsonant(text, key);
  }
}

void HangulState::InputAtInitSound(QString& text, QChar key) {
  Init();
  if (!IsInitSound(key)) {
    // A lone vowel never combines with what follows.
    text.append(GetSingleVowel(GetVowelCode(key)));
    return;
  }
  init_sound = key;
  state = TURN_VOWEL;
  text.append(GetSingleJa(GetInitSoundCode(key)));
}

void HangulState::InputFirstVowel(QString& text, QChar key) {
  if (!IsVowel(key)) return InputAtInitSound(text, key);
  vowel = key;
  AwaitWhatFollowsTheVowel();
  Show(text);
}

void HangulState::InputSecondVowel(QString& text, QChar key) {
  state = TURN_FINAL_CONSONANT;
  const QString joined = vowel.left(1) + key;
  if (!IsVowel(joined)) return InputFinalConsonant(text, key);
  vowel = joined;
  Show(text);
}

void HangulState::InputFinalConsonant(QString& text, QChar key) {
  if (IsFinalConsonant(final_conso + key)) {
    final_conso += key;
    Show(text);
  } else if (IsVowel(key) && !final_conso.isEmpty()) {
    LastFinalConsonantToInitSound(text);
    InputFirstVowel(text, key);
  } else {
    InputAtInitSound(text, key);
  }
}

void HangulState::LastFinalConsonantToInitSound(QString& text) {
  const QChar moving = final_conso.back();
  final_conso.chop(1);
  Show(text);
  InputAtInitSound(text, moving);
}

bool HangulState::Back(QString& text) {
  if (vowel.isEmpty()) {
    Init();
    return false;
  }
  (final_conso.isEmpty() ? vowel : final_conso).chop(1);
  if (final_conso.isEmpty()) AwaitWhatFollowsTheVowel();
  Show(text);
  return true;
}

void HangulState::AwaitWhatFollowsTheVowel() {
  state = vowel.isEmpty() || EnableDoubleVowel(vowel.front()) ? TURN_VOWEL : TURN_FINAL_CONSONANT;
}

void HangulState::Show(QString& text) const {
  const int initial = GetInitSoundCode(init_sound);
  text.back() = vowel.isEmpty()
                    ? GetSingleJa(initial)
                    : GetCompleteChar(initial, GetVowelCode(vowel), GetFinalConsonantCode(final_conso));
}

}  // namespace VuHangulLibrary
