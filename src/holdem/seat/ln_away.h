#pragma once

#include "platform/component.h"

// The user's sit-out switch. Its own object is the text that counts down the hands left before the user must
// leave.
class LnAway : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The user sits out.
  static inline bool ON = false;

  OBJECT_FIELD(awayToggle)
  FIELD(int, index)
  // Hands spent away.
  FIELD(int, count)

  void Create(int channel) { index = channel; }
  Q_INVOKABLE void GameReset();
  Q_INVOKABLE void AddCount();
  void UpdateUI() const;
  int GetAwayCount() const { return count; }
  bool IsSwitchedOn() const { return awayToggle.Get<bool>("checked"); }
  bool IsAwayOut() const;
  Q_INVOKABLE void OnValueChanged();
  Q_INVOKABLE void OnAway();
};
