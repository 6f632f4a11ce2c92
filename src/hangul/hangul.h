#pragma once

#include "hangul/hangul_state.h"

namespace VuHangulLibrary {

// Turns the keys of the Korean 2-set keyboard into Hangul text.
class Hangul {
 public:
  static constexpr char16_t kBackspace = u'\b';

  const QString& Text() const { return source; }
  // Typing goes on after `text`, with a new syllable.
  void SetText(const QString& text);

  // Takes a key letter, the Korean letter printed on a key, or Backspace. Anything else is appended as it is.
  void Input(QChar ch);
  // Closes the open syllable and appends `ch` as it is.
  void InputNoKorea(QChar ch);
  void Reset() { hs.Init(); }
  void Clear() { SetText({}); }

 private:
  void BackKeyProc();

  HangulState hs;
  QString source;
};

}  // namespace VuHangulLibrary
