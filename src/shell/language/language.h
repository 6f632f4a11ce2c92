#pragma once

#include "shell/language/multi_language.h"

// For the few QML texts that outlive a scene and so cannot be in a scene's table. A binding should also
// depend on `visible`, to follow a change of language.
class Language : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static QString translate(const QString& kor) {
    return MultiLanguage::Instance() ? Translate(kor) : kor;
  }
};
