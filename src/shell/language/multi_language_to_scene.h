#pragma once

#include "platform/component.h"

// Translates the labels of a scene by an exact match of their Hangul syllables against the table
// "Language/" + `sceneName`, whose records are "Korean^Mongolian^note@". It does so when the scene or one of
// its templates is made and once more half a second after the scene's start.
class MultiLanguageToScene : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, sceneName)
  // When set, nothing is translated.
  FIELD(bool, strictCheck)

  // With `koreanpass`, does nothing while the language is Korean.
  Q_INVOKABLE void SetAllTextTransfer(bool koreanpass);
  // In Korean a matching text becomes its own key, the syllables alone.
  Q_INVOKABLE QString GetString(const QString& str) const;
  Q_INVOKABLE QString GetEngString(const QString& str) const;

 protected:
  void SetUp() override;
  void Start() override;

 private:
  void ReadTable();
  // Controls come before the labels inside them, which follow by their bindings.
  void Translate(const QList<SceneObject>& objects) const;

  QHash<QString, QString> translations_;
};

// A label that code sets, from the current scene's table. In Korean it stays as it is.
QString TranslateLabel(const QString& kor);
