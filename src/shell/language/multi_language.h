#pragma once

#include "platform/component.h"

// Translates messages by a tolerant match against the shared table "Language/cs", whose records are
// "Korean^Mongolian@".
class MultiLanguage : public Component, public SingleInstance<MultiLanguage> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // `kor` in the current language: the translation of the row whose key holds `kor`'s key and is closest to
  // it in length. Without such a row it stays Korean.
  Q_INVOKABLE QString GetTextString(const QString& kor) const;
  // The same, always from the translated column.
  Q_INVOKABLE QString GetTextStringEng(const QString& kor) const;
  // The match key: only ASCII letters, digits, "_" and Hangul syllables.
  Q_INVOKABLE static QString GetTrimString(const QString& str);
  Q_INVOKABLE void AddAlertMsgDirect(const QString& kor, const QString& translation);

  // The button table is matched exactly; `findTransfer` tells whether the last look-up matched.
  void ReadButtons(const QString& table);
  void AddButtonMsgDirect(const QString& kor, const QString& translation);
  QString GetButtonString(const QString& kor);
  QString GetButtonStringToEng(const QString& kor);
  int findTransfer = 0;

  // The chat table's lines are "attribute^Korean^Mongolian".
  void ReadChats(const QString& table);
  int GetChatCounter() const { return static_cast<int>(chatMsg.size()); }
  QString GetChatMsg(int row) const { return chatMsg.value(row).korean; }
  QString GetTransferChatMsg(int row) const;
  // One of the phrases with that attribute, at random.
  QString GetChatMsgFromAttrib(int attribute) const;

 protected:
  void SetUp() override;

 private:
  struct Row {
    QString korean;
    QString translation;
    QString key = GetTrimString(korean);
  };

  void ReadLanguage(const QString& name);
  QString Closest(const QString& kor) const;

  QList<Row> alertMsg;
  QList<Row> buttonMsg;
  QList<Row> chatMsg;
  QList<int> chatAttrib;
};

// Short for MultiLanguage's GetTextString: the way to translate a text that code sets.
QString Translate(const QString& kor);

bool IsHangulSyllable(QChar letter);
