#pragma once

#include "shell/widgets/image_number.h"

// The amount that a seat has won or lost. The pop-up is its object's first child.
class EarnMoneyOutput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The marks of a win and of a loss.
  FIELD(QStringList, boohoSprs)
  OBJECT_FIELD(boohoMark)
  POINTER_FIELD(ImageNumber, imgNumber)

  Q_INVOKABLE void Output(double earnmoney);
  Q_INVOKABLE void WindowClose();
};
