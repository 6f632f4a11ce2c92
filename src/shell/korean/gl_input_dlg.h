#pragma once

#include "shell/korean/gl_kor_input.h"
#include "shell/korean/web_key.h"

// The dialog in which the browser build edits a text field, with on-screen keyboards on a phone.
class GLInputDlg : public Component, public SingleInstance<GLInputDlg> {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum InputPanelType { SinglePC, SingleMobile, MultiPc, MultiMobile };
  using InputDone = std::function<void(const QString& text)>;

  // By InputPanelType; each has a child "GLInput".
  OBJECT_LIST(inputPanels)
  // Holds the letter keyboard and the symbol keyboard. It is made under `keyboardRoot` when a phone first
  // needs it.
  POINTER_FIELD(QQmlComponent, keyboardPref)
  OBJECT_FIELD(keyboardRoot)
  // The field being edited, set by whoever opens the dialog.
  OBJECT_FIELD(inputField)
  POINTER_FIELD(GLKorInput, korInput)
  // The on-screen Shift, which stays on until it is pressed again.
  LIVE_FIELD(bool, shift)
  LIVE_FIELD(bool, multiLine)
  InputDone inputDone;

  void WindowOpen(ContentType contentType, LineType lineType, bool enterSubmit, bool startKor);
  Q_INVOKABLE void WindowClose();
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE void PressIme();
  Q_INVOKABLE void PressShift();
  Q_INVOKABLE void PressToggle123();
  Q_INVOKABLE void PressKeyBoard(WebKey* key);
  // Labels the letter keys for the mode and the Shift state.
  void KeyboardInit() const;

  static bool IsKorean(QChar ch) { return (ch >= u'가' && ch <= u'힣') || (ch >= u'ㄱ' && ch <= u'ㆎ'); }
  static bool IsEnglish(QChar ch) { return ch <= u'z' && ch.isLetter(); }
  static bool IsNumeric(QChar ch) { return ch >= u'0' && ch <= u'9'; }

 protected:
  void SetUp() override { RegisterInstance(); }
  void Update() override;

 private:
  SceneObject Panel() const { return Object().Child(0); }
  void PressControl(const QString& action);
  void ShowKeyboard(int index);

  QList<SceneObject> keyboards;
  int keyIndex = 0;
  bool enterSubmits_ = false;
};
