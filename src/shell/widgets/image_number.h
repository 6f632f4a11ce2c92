#pragma once

#include "platform/component.h"

// Draws a money text with the pictures of the pack "Number" on the children "1", "2", ... of its child
// "Root", counted from the right. A text that is too long for them is not shown at all, rather than as a
// smaller amount.
class ImageNumber : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void SetNumber(double num);
};
