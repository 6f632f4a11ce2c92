#pragma once

#include "platform/component.h"

namespace Matgo {

// Both seats' piles, enlarged, as they were when the panel was opened. Under "Panel" each screen seat has a
// child "1" or "2" with the rows "K", "10", "5" and "P".
class ZoomEatPanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, cardPref)

  Q_INVOKABLE void WindowOpen() const;
  Q_INVOKABLE void WindowClose() const { Object().Child(0).SetActive(false); }
};

}  // namespace Matgo
