#include "hangul/korean_char_maker.h"

#include <QStringList>

namespace VuHangulLibrary::KoreanCharMaker {
namespace {

// The same jamo twice, in Unicode order.
struct JamoTable {
  QStringList keys;
  QStringList letters;

  int CodeOf(const QString& jamo) const {
    if (jamo.isEmpty()) return kNone;
    return static_cast<int>(keys.contains(jamo) ? keys.indexOf(jamo) : letters.indexOf(jamo));
  }
};

JamoTable Table(const QString& keys, const QString& letters) { return {keys.split(' '), letters.split(' ')}; }

const JamoTable kInitials = Table("r R s e E f a q Q t T d w W c z x v g",
                                  "ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ");
const JamoTable kVowels = Table("k o i O j p u P h hk ho hl y n nj np nl b m ml l",
                                "ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅘ ㅙ ㅚ ㅛ ㅜ ㅝ ㅞ ㅟ ㅠ ㅡ ㅢ ㅣ");
// The first entry is "no final".
const JamoTable kFinals =
    Table(" r R rt s sw sg e f fr fa fq ft fx fv fg a q qt t T d w c z x v g",
          " ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄹ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅁ ㅂ ㅄ ㅅ ㅆ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ");

}  // namespace

QChar NonShiftKeyToLower(QChar ch) {
  return QStringView(u"ABCDFGHIJKLMNSUVXYZ").contains(ch) ? ch.toLower() : ch;
}

QString KeysOf(QChar ch) {
  for (const JamoTable* table : {&kInitials, &kVowels, &kFinals}) {
    const int code = table->CodeOf(NonShiftKeyToLower(ch));
    if (code != kNone) return table->keys[code];
  }
  return {};
}

int GetInitSoundCode(QChar ch) { return kInitials.CodeOf(ch); }
int GetVowelCode(const QString& str) { return kVowels.CodeOf(str); }
int GetFinalConsonantCode(const QString& str) { return kFinals.CodeOf(str); }

bool EnableDoubleVowel(QChar ch) { return QStringList{"h", "n", "m"}.contains(KeysOf(ch)); }

QChar GetCompleteChar(int initial, int vowel, int final) {
  const qsizetype index = (initial * kVowels.keys.size() + vowel) * kFinals.keys.size() + std::max(final, 0);
  return QChar(static_cast<char16_t>(BASE_CODE + index));
}

}  // namespace VuHangulLibrary::KoreanCharMaker
