/*
 * Keeps three tables in memory and looks texts up in them: messages by the closest containing key,
 * buttons by an equal key, chat phrases by row or attribute. SetUp loads the messages alone; the
 * button and chat look-ups find nothing until their tables have been read in. Getters that depend
 * on the language ask for it at each call, so a change of language needs no reloading.
 */
#include "shell/language/multi_language.h"

#include "platform/assets.h"
#include "platform/random.h"
#include "shell/web/parse.h"
#include "shell/web/www_located.h"

namespace {

// A row whose key is this much longer than the message's never matches.
constexpr qsizetype kHopelessDifference = 1000;

QString WithBrandMark(QString text) { return text.replace("TAVO", "ⓣtavo"); }

QList<QStringList> ReadLines(QString table) {
  // The added line break gives the last line its separator too.
  return ParseList(table.remove('"').remove('\r') + "\n", "\n", "^");
}

}  // namespace

bool IsHangulSyllable(QChar letter) { return letter >= u'가' && letter <= u'힣'; }

// Needs a live MultiLanguage, since the instance is not checked here; Language::translate checks
// it first.
QString Translate(const QString& kor) { return MultiLanguage::Instance()->GetTextString(kor); }

void MultiLanguage::SetUp() {
  RegisterInstance();
  ReadLanguage("cs");
  Log::Info(QString("CSCOUNT:%1").arg(alertMsg.size()));
}

void MultiLanguage::ReadLanguage(const QString& name) {
  for (const QStringList& parts : ParseList(Assets::Text("Language/" + name).value_or(""), "@", "^")) {
    // Trimming drops the line break that follows the "@" of the record before.
    if (parts.size() >= 2) AddAlertMsgDirect(parts[0].trimmed(), parts[1].trimmed());
  }
}

void MultiLanguage::AddAlertMsgDirect(const QString& kor, const QString& translation) {
  alertMsg.append({kor, translation});
}

QString MultiLanguage::GetTrimString(const QString& str) {
  QString key;
  for (const QChar letter : str) {
    const bool asciiWord = letter <= u'z' && (letter.isLetterOrNumber() || letter == u'_');
    if (asciiWord || IsHangulSyllable(letter)) key.append(letter);
  }
  return key;
}

QString MultiLanguage::GetTextString(const QString& kor) const {
  return WWWLocated::IsMongolian() ? GetTextStringEng(kor) : WithBrandMark(kor);
}

QString MultiLanguage::GetTextStringEng(const QString& kor) const { return WithBrandMark(Closest(kor)); }

QString MultiLanguage::Closest(const QString& kor) const {
  const QString key = GetTrimString(kor);
  // Every row's key contains the empty key, so a text of symbols alone would otherwise get an
  // unrelated translation.
  if (key.isEmpty()) return kor;

  QString best = kor;
  qsizetype bestDifference = kHopelessDifference;
  for (const Row& row : alertMsg) {
    const qsizetype difference = row.key.size() - key.size();
    // The row's key must contain the message's key, never the reverse. For "입금", a row "입금신청"
    // differs by 2 and beats "입금완료" followed by more syllables; an equal key differs by 0 and
    // cannot be displaced. Of equally close rows the first wins.
    if (difference < bestDifference && row.key.contains(key)) {
      best = row.translation;
      bestDifference = difference;
    }
  }
  return best;
}

void MultiLanguage::ReadButtons(const QString& table) {
  for (const QStringList& columns : ReadLines(table)) {
    if (columns.size() >= 2) AddButtonMsgDirect(columns[0], columns[1]);
  }
}

void MultiLanguage::AddButtonMsgDirect(const QString& kor, const QString& translation) {
  buttonMsg.append({kor, translation});
}

QString MultiLanguage::GetButtonString(const QString& kor) {
  // Looked up even when the Korean text is returned, because the look-up also sets `findTransfer`.
  const QString translated = GetButtonStringToEng(kor);
  return WWWLocated::LanguageToIndex() == 0 ? kor : translated;
}

QString MultiLanguage::GetButtonStringToEng(const QString& kor) {
  const auto row = std::ranges::find(buttonMsg, GetTrimString(kor), &Row::key);
  findTransfer = row != buttonMsg.end();
  return findTransfer ? row->translation : kor;
}

void MultiLanguage::ReadChats(const QString& table) {
  for (const QStringList& columns : ReadLines(table)) {
    if (columns.size() < 3) continue;
    // Both lists grow together, so that one row number fits both; a short line must be skipped
    // before either append.
    chatAttrib.append(columns[0].toShort());
    chatMsg.append({columns[1], columns[2]});
  }
}

QString MultiLanguage::GetTransferChatMsg(int row) const {
  return WWWLocated::LanguageToIndex() == 0 ? GetChatMsg(row) : chatMsg.value(row).translation;
}

QString MultiLanguage::GetChatMsgFromAttrib(int attribute) const {
  QStringList phrases;
  for (int row = 0; row < GetChatCounter(); ++row) {
    if (chatAttrib[row] == attribute) phrases.append(GetTransferChatMsg(row));
  }
  // When no row has the attribute, value() gives an empty string.
  return phrases.value(Random::Range(0, static_cast<int>(phrases.size())));
}
