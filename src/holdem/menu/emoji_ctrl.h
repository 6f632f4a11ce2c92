#pragma once

#include "platform/component.h"

// The emoticon picker.
class EmojiCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Its children are the buttons, in the order of the emoticons' numbers.
  OBJECT_FIELD(emojiRoot)

  Q_INVOKABLE void WindowOpen() { Object().Child(0).SetActive(true); }
  Q_INVOKABLE void WindowClose() { Object().Child(0).SetActive(false); }

 protected:
  void SetUp() override;

 private:
  void PressSend(int type);
};
