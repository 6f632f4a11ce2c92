#pragma once

#include "holdem/chips/ba_chip_pack.h"
#include "platform/space/space_object.h"

// How many piles a seat has for its bets, and the dealer for the pot.
inline constexpr int kPileCount = 5;

// One pile of chips, built from an amount under a root node that its owner provides.
class LnPlayerChipCtrl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(BaChipPack, chipPack)
  FIELD(double, money)
  // Chips added one at a time.
  FIELD(int, count)
  SpaceObject rootObj;
  QVector3D startChipPos;
  // The next AddMoney pushes its chips against this direction.
  QVector3D addFoward;

  // Also makes the root's position the pile's place.
  void SetRoot(const SpaceObject& root);
  SpaceObject GetChipRoot() const { return rootObj; }
  double GetMoney() const { return money; }

  // Adds to the amount, and drops chips for the whole of it.
  void AddMoney(double m);
  // Adds to the amount, and drops the one chip that is worth `m`.
  void AddMoney2(int m, float scale);
  // These two show chips for `m` without counting it: stacked, or dropped.
  void AddMoney3(int m, float scale) const;
  void AddMoney4(int m, float scale);
  // Stacks chips for `amount` in the middle of the table.
  void SetLocated(double amount) const;

  // With `autodestroy` the chips leave the pile at once, so it can take the next bet while they fly.
  Routine Move(QVector3D to, bool autodestroy);
  Routine PutMove();

  void FreezeChips() const;
  Routine IFreezeChips(float seconds);
  void AdoptScale() const;
  // Removes the chips and keeps the root.
  void ClearElements();
  // Removes the root as well.
  void Clear();

 private:
  // Where chips are put: the first at height `base`, each next one `step` higher, all up to `scatter` aside.
  struct Stacking {
    float base;
    float step;
    float scatter;
  };

  QList<SpaceObject> Stack(QQmlComponent* pattern, const QList<Sprite>& pictures, Stacking how,
                           float size) const;
  QList<Sprite> PicturesFor(double amount) const;
};
