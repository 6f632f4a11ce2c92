#pragma once

#include <QString>

namespace VuHangulLibrary {

// The tables of the 2-set keyboard and the arithmetic of syllables. A code is a jamo's index in Unicode
// order, or kNone. Jamo are given as key letters ("r", "hk") or as Korean letters ("ㄱ", "ㅘ").
namespace KoreanCharMaker {

inline constexpr int kNone = -1;
inline constexpr char16_t BASE_CODE = 0xAC00;
inline constexpr char16_t BASE_INIT = 0x1100;
inline constexpr char16_t BASE_VOWEL = 0x1161;

// The lower case of a capital whose shifted key has no jamo of its own; anything else as it is.
QChar NonShiftKeyToLower(QChar ch);
// The key letters that type `ch`, a key letter or a Korean letter; empty when no keys do.
QString KeysOf(QChar ch);

int GetInitSoundCode(QChar ch);
int GetVowelCode(const QString& str);
int GetFinalConsonantCode(const QString& str);

inline bool IsInitSound(QChar ch) { return GetInitSoundCode(ch) != kNone; }
inline bool IsVowel(const QString& str) { return GetVowelCode(str) != kNone; }
inline bool IsFinalConsonant(const QString& str) { return GetFinalConsonantCode(str) != kNone; }
// Whether a second vowel can join this one.
bool EnableDoubleVowel(QChar ch);

// Lone jamo take their conjoining forms.
inline QChar GetSingleJa(int initial) { return QChar(BASE_INIT + initial); }
inline QChar GetSingleVowel(int vowel) { return QChar(BASE_VOWEL + vowel); }
QChar GetCompleteChar(int initial, int vowel, int final);

}  // namespace KoreanCharMaker
}  // namespace VuHangulLibrary
