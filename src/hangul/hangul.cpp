#include "hangul/hangul.h"

#include "hangul/korean_char_maker.h"

namespace VuHangulLibrary {

void Hangul::SetText(const QString& text) {
  Reset();
  source = text;
}

void Hangul::Input(QChar ch) {
  if (ch == kBackspace) return BackKeyProc();
  const QString keys = KoreanCharMaker::KeysOf(ch);
  if (keys.isEmpty()) return InputNoKorea(ch);
  for (const QChar key : keys) hs.Input(source, key);
}

void Hangul::InputNoKorea(QChar ch) {
  Reset();
  source.append(ch);
}

void Hangul::BackKeyProc() {
  if (source.isEmpty() || hs.Back(source)) return;
  source.chop(source.size() > 1 && source.back().isLowSurrogate() ? 2 : 1);
}

}  // namespace VuHangulLibrary
