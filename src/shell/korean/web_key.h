#pragma once

#include "platform/component.h"

// One key of the on-screen keyboards.
class WebKey : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum KeyType { Normal, Digit, Specail, Contrl };
  Q_ENUM(KeyType)

  FIELD(KeyType, type, Normal)
  // For a control key, its action: "back", "space", "return" or "newline".
  FIELD(QString, eng)
  FIELD(QString, shiftEng)
  FIELD(QString, kor)
  FIELD(QString, shiftKor)

  const QString& Letter(bool korean, bool shift) const {
    if (korean) return shift ? shiftKor : kor;
    return shift ? shiftEng : eng;
  }
};
