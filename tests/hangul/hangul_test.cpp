/*
 * Types key sequences into the Hangul composer and compares the text it builds. One test walks
 * through every modern syllable, and the other covers what happens between syllables and with
 * foreign characters.
 */
#include "hangul/hangul.h"

#include <gtest/gtest.h>

namespace {

using VuHangulLibrary::Hangul;

QString Compose(const QString& keys) {
  Hangul composer;
  for (const QChar key : keys) composer.Input(key);
  return composer.Text();
}

// What is printed on those keys.
QString AsKoreanLetters(QString keys) {
  const QString latin = "qwertyuiopasdfghjklzxcvbnmQWERTOP";
  const QString korean = "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡㅃㅉㄸㄲㅆㅒㅖ";
  // The two strings pair up by position, so keys may hold only letters found in the first.
  for (QChar& key : keys) key = korean[latin.indexOf(key)];
  return keys;
}

TEST(HangulTest, EverySyllableComposesFromItsKeysAndComesApartAgain) {
  const QStringList vowels = QString("k,o,i,O,j,p,u,P,h,hk,ho,hl,y,n,nj,np,nl,b,m,ml,l").split(',');
  const QStringList finals =
      QString(",r,R,rt,s,sw,sg,e,f,fr,fa,fq,ft,fx,fv,fg,a,q,qt,t,T,d,w,c,z,x,v,g").split(',');
  char16_t syllable = u'가';
  // The three loops follow Unicode's order, with the final consonant changing fastest, so the
  // expected syllable just counts up: 19 initials * 21 vowels * 28 finals = 11172.
  for (const QChar initial : QString("rRseEfaqQtTdwWczxvg")) {
    for (const QString& vowel : vowels) {
      for (const QString& final : finals) {
        const QString keys = initial + vowel + final;
        ASSERT_EQ(Compose(keys), QString(QChar(syllable)));
        ASSERT_EQ(Compose(AsKoreanLetters(keys)), QString(QChar(syllable)));
        for (int erased = 1; erased <= keys.size(); ++erased) {
          ASSERT_EQ(Compose(keys + QString(erased, '\b')), Compose(keys.chopped(erased)));
        }
        ++syllable;
      }
    }
  }
  EXPECT_EQ(syllable - u'가', 11172);
}

TEST(HangulTest, SyllablesFollowOneAnother) {
  // A final consonant moves on when a vowel follows: rkrk gives 가가, and of the double final in
  // dkfrk only the last part moves. One backspace removes a whole emoji, though it arrives as two
  // QChars.
  const std::pair<QString, QString> cases[] = {
      {"dkssud", "안녕"},    {"DKSSUD", "안녕"},       {"rkrk", "가가"},       {"dkfrk", "알가"},
      {"gksr", "한\u1100"},  {"rkEk", "가따"},         {"kk", "\u1161\u1161"}, {"rkk", "가\u1161"},
      {"rk1r", "가1\u1100"}, {"ㄱㅗ ㅐ", "고 \u1162"}, {"rhkr\bl", "괴"},      {"dkfr\br", "앍"},
      {"rkrk\b\b\b\b", ""},  {"rké한ү", "가é한ү"},     {"rk😀\b", "가"},
  };
  for (const auto& [keys, text] : cases) EXPECT_EQ(Compose(keys), text) << keys.toStdString();
}

}  // namespace
