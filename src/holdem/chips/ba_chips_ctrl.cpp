/*
 * Draws a pot as columns of chip pictures and slides it to the winners. `SetUp` must have read the
 * column positions before a stack is built. `AddMoney` rebuilds the stack from the total, while
 * `EatMoney` hands stacks to `Deliver`, which destroys them after the flight.
 */
#include "holdem/chips/ba_chips_ctrl.h"

#include "holdem/chips/ln_tween.h"

namespace {

constexpr int kColumnHeight = 10;
constexpr int kFrontColumns = 3;
constexpr QVector3D kChipStep(0, 0.03f, -0.01f);
constexpr double kLingerSeconds = 2;

}  // namespace

void BaChipsCtrl::SetUp() {
  for (int column = 0; column < std::ssize(chipOff_); ++column) {
    const SpaceObject foot = At(QString("Chip%1").arg(column + 1));
    chipOff_[column] = foot.Position() - QVector3D(0, 0, column < kFrontColumns ? 0.5f : 0.1f);
  }
}

SpaceObject BaChipsCtrl::BuildStack(const QString& name, double amount) const {
  const SpaceObject stack = SpaceObject::Create(name, Object());
  // The column offsets were taken as scene positions, so the stack's root has to stand at the
  // origin.
  stack.SetPosition({});
  const QList<Sprite> pictures =
      chipPack->ConvertToSpriteCasino(amount).mid(0, kColumnHeight * std::ssize(chipOff_));
  for (int i = 0; i < pictures.size(); ++i) {
    const SpaceObject chip = SceneObject::Instantiate(chipPref, stack);
    chip.SetSprite(pictures[i]);
    // Chip 23 goes to column 2, three steps above its foot.
    chip.SetLocalPosition(chipOff_[i / kColumnHeight] + kChipStep * static_cast<float>(i % kColumnHeight));
  }
  return stack;
}

void BaChipsCtrl::AddMoney(double m) {
  money += m;
  rootObj.Destroy();
  rootObj = BuildStack("ChipCenterRoot", money);
}

void BaChipsCtrl::GameReset() {
  money = 0;
  rootObj.Destroy();
}

// With no winner, or more than five, the pot stays where it is. `money` is kept until `GameReset`.
void BaChipsCtrl::EatMoney(const QList<QVector3D>& winners) {
  if (winners.size() == 1) {
    StartRoutine(Deliver(rootObj, winners[0]));
  } else if (winners.size() > 1 && winners.size() <= std::ssize(chipOff_)) {
    rootObj.Destroy();
    for (int i = 0; i < winners.size(); ++i) {
      // Shares are rounded down: 1000 among three shows 333 each.
      const double share = std::floor(money / static_cast<double>(winners.size()));
      StartRoutine(Deliver(BuildStack(QString("CipRoot%1").arg(i), share), winners[i]));
    }
  }
}

Routine BaChipsCtrl::Deliver(SpaceObject stack, QVector3D to) const {
  // Taking off the first column's offset makes that column, not the root, land on the winner; the
  // depth is set to 0.
  const QVector3D end = (to - chipOff_[0]) * QVector3D(1, 1, 0);
  co_await Glide(stack, end);
  co_await Wait(kLingerSeconds);
  stack.Destroy();
}
