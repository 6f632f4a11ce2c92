#pragma once

#include "holdem/chips/ba_chip_pack.h"
#include "platform/space/space_object.h"

// A pot without physics: up to fifty chips in five columns, which stand at the children "Chip1" to "Chip5".
class BaChipsCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, chipPref)
  POINTER_FIELD(BaChipPack, chipPack)
  FIELD(double, money)
  SpaceObject rootObj;

  void AddMoney(double m);
  void GameReset();
  // Sends the pot to one winner, or equal shares of it to up to five.
  void EatMoney(const QList<QVector3D>& winners);

 protected:
  void SetUp() override;

 private:
  SpaceObject BuildStack(const QString& name, double amount) const;
  Routine Deliver(SpaceObject stack, QVector3D to) const;

  std::array<QVector3D, 5> chipOff_;
};
