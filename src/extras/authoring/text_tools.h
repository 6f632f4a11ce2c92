#pragma once

#include "extras/authoring/authoring_tool.h"

// Finds and mends texts that were given no font, and so use the system's.
class NullTextSetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The font families of plain and of rich texts.
  FIELD(QString, setFont)
  FIELD(QString, fontAsset)
  FIELD(int, fontSize)

  Q_INVOKABLE void SettingFont() const { Visit(Which::WithoutFont, true); }
  Q_INVOKABLE void SettingForceFont() const { Visit(Which::All, true); }
  Q_INVOKABLE void FindNullFont() const { Visit(Which::WithoutFont, false); }
  Q_INVOKABLE void SettingInputFontSize() const;

 private:
  enum class Which { All, WithoutFont };
  void Visit(Which which, bool assign) const;
};

// Replaces bare text inputs by the theme's field.
class UITextFontSetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, inputFieldTextPref)
  FIELD(QString, inputFieldFont)

  Q_INVOKABLE void ChangeInputField() const;
  Q_INVOKABLE void DeleteOldInputFields() const;
  Q_INVOKABLE void ChangeInputFieldFonts() const;

 private:
  QList<SceneObject> PlainFields() const;
};
