#pragma once

#include "platform/component.h"

// Makes a press on its text field open the input dialog.
class WebGLKorInputField : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(bool, enterSubmit, true)

 protected:
  void SetUp() override;

 private:
  void OpenDialog() const;
};

// Puts text fields on the dialog's input road. In the browser build it does so for whatever is made.
class InputToGLInput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The dialog that edits the text, made under this object in the browser build alone, which is the only one
  // to use it.
  POINTER_FIELD(QQmlComponent, dialog)

  // Converts every text field whose name holds no "_".
  Q_INVOKABLE static void Convert();

 protected:
  void SetUp() override;
};
