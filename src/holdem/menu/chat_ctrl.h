#pragma once

#include "platform/component.h"

class GameSlot;

// The chat line of a table and its on/off switch. It shows once the user has a seat.
class ChatCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(chatButtonText)
  // The line on phones and the desktop, and the one in the browser.
  OBJECT_FIELD(chatFieldNormal)
  OBJECT_FIELD(chatFieldGL)
  // Shown only while the chat is on.
  OBJECT_FIELD(chatPanel)

  // Whether the seats show what is said. It holds for every table of the run.
  static inline bool chat = true;

  void Create(int index);
  Q_INVOKABLE void PressSend();
  Q_INVOKABLE void PressSendGL();
  // For the key with which an on-screen keyboard ends the input.
  Q_INVOKABLE void InputValueChanged();
  Q_INVOKABLE void PressChatEnable();
  Q_INVOKABLE void PressEmojiOpen();

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void PressReturn();
  // False when there is nothing to send.
  bool Say(const QString& text) const;
  void ShowSwitch(const char* mongolianOffLabel) const;

  int index_ = 0;
  GameSlot* gameSlot_ = nullptr;
  SceneObject root_;
  // While this runs, the fields hold a line that has been sent.
  RoutineHandle emptying_;
};
