#pragma once

#include "matgo/messages/messages.h"
#include "platform/component.h"

namespace Matgo {

// The result of a game. Closing it, by its button or after eight seconds, tells the server once.
class KMatgoScore : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The user has won, the user has lost, nobody has won.
  FIELD(QStringList, winMarkSpr)

  // `myslot` is the user's server seat.
  void WindowOpen(int myslot, const S_PT_MATGO_FINAL_SCORE& info);
  Q_INVOKABLE void PressClose();
  // Without telling the server, which has gone on by itself.
  void WindowClose();

 private:
  SceneObject Panel() const { return Object().Child(0); }
  void ShowOutcome(int myslot, const S_PT_MATGO_FINAL_SCORE& info) const;
};

}  // namespace Matgo
