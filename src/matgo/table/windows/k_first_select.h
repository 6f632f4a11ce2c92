#pragma once

#include "platform/component.h"

namespace Matgo {

// The pick that decides who begins: each seat turns one of four cards over.
class KFirstSelect : public Component, public SingleInstance<KFirstSelect> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // By screen seat.
  OBJECT_LIST(firstMark)
  // Hidden while the window is open.
  OBJECT_FIELD(eatZoomButton)
  OBJECT_LIST(cards)

  // Lays the four cards face down. The numbers of those that nobody has picked may be kHiddenCard.
  Q_INVOKABLE void WindowOpen(const QString& offer);
  Q_INVOKABLE void PressCard(int n) const;
  // The server seat `slot` has picked the card at position `sel`, counted from 1.
  Q_INVOKABLE void SetResult(int slot, int sel);
  // Marks the screen seat that begins, and closes a little later.
  Q_INVOKABLE void SetFirst(int first);
  Q_INVOKABLE void WindowClose();

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  QList<int> cardsNum_;
  int done_ = 0;
};

}  // namespace Matgo
