#pragma once

#include "platform/component.h"

// The chips' pictures and templates, and which chips make up an amount.
class BaChipPack : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // By decimal place from the units up; the last stands for every higher place.
  FIELD(QStringList, totalChip)
  FIELD(QStringList, redChip)
  FIELD(QStringList, greenChip)
  FIELD(QStringList, yellowChip)
  // A chip with a rigid body, and one without.
  POINTER_FIELD(QQmlComponent, chip3dPref)
  POINTER_FIELD(QQmlComponent, chip3dSimplePref)

  // As many chips of each place as its digit says, the units first.
  QList<Sprite> ConvertToSpriteCasino(double money) const;
  // The same from the red, green and yellow series, which have no chip for the millions.
  QList<Sprite> ConvertToSprite(double money) const;
  // The one chip that is worth `m`.
  Sprite GetToSprite(int m) const;

  // 0 and the digits of the ten-thousands, the thousands and the hundreds.
  static std::array<int, 4> ConvertTo(double money);
  static int ConvertToChar(QChar digit);
};
