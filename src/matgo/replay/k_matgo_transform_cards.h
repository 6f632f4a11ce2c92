#pragma once

#include "platform/component.h"

namespace Matgo {

// Lists the cards of one part of the table for the recorder.
class KMatgoTransformCards : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The screen seat.
  FIELD(int, index)
  // "floor", "mypae", or one of the piles "K", "T", "F" and "P".
  FIELD(QString, title)
  // With these, each is listed by itself under its index; without, everything below this object is.
  OBJECT_LIST(bufferRoots)

  Q_INVOKABLE QString CalcCards() const;
};

}  // namespace Matgo
