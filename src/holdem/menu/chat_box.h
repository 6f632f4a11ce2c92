#pragma once

#include "platform/component.h"

// The window of ready-made phrases, one for each line of the text resource "Chat/" + `chatBoxTxt`.
class ChatBox : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(root)
  // A button whose first child holds the text.
  POINTER_FIELD(QQmlComponent, itemPref)
  FIELD(QString, chatBoxTxt)

  Q_INVOKABLE void WindowOpne() { Object().Child(0).SetActive(true); }
  Q_INVOKABLE void WindowClose() { Object().Child(0).SetActive(false); }
  Q_INVOKABLE void PressSend(const QString& data);

 protected:
  void SetUp() override;
};
