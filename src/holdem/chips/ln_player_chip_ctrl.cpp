/*
 * Builds a pile of chips under `rootObj` and moves, freezes or clears it. The ways of adding share
 * `PicturesFor` and `Stack` and differ in where the chips start and whether their bodies are
 * released. `SetRoot` comes first, because chips are parented to that root and `startChipPos` is
 * where the pile returns. `money` and `count` describe the present pile and are zeroed together
 * when it is cleared.
 */
#include "holdem/chips/ln_player_chip_ctrl.h"

#include "holdem/chips/chip_body_freeze.h"
#include "holdem/chips/ln_tween.h"
#include "platform/random.h"
#include "platform/space/physics.h"
#include "shell/state/project_info.h"

namespace {

constexpr int kMostChips = 10;
constexpr int kHardestPush = 5;
constexpr float kPortraitChipScale = 1.4f;
constexpr float kPutSeconds = 0.25f;

void Drop(const SpaceObject& chip, QVector3D velocity = {}) {
  if (auto* body = chip.GetComponent<RigidBody>()) body->Release(velocity);
}

}  // namespace

void LnPlayerChipCtrl::SetRoot(const SpaceObject& root) {
  rootObj = root;
  startChipPos = root.Position();
}

QList<Sprite> LnPlayerChipCtrl::PicturesFor(double amount) const {
  // The lowest places come first, so the cap drops the high ones: 9999 shows nine chips of the
  // units and one of the tens.
  return chipPack->ConvertToSpriteCasino(amount).mid(0, kMostChips);
}

QList<SpaceObject> LnPlayerChipCtrl::Stack(QQmlComponent* pattern, const QList<Sprite>& pictures,
                                           Stacking how, float size) const {
  QList<SpaceObject> chips;
  for (const Sprite& picture : pictures) {
    const float x = Random::Range(-how.scatter, how.scatter);
    const float z = Random::Range(-how.scatter, how.scatter);
    const SpaceObject chip = SceneObject::Instantiate(pattern, rootObj);
    chip.SetSprite(picture);
    // The list's size so far is the chip's level, so the first lies at `base` and the third two
    // steps above it.
    chip.SetLocalPosition({x, how.base + how.step * static_cast<float>(chips.size()), z});
    chip.SetLocalScale(size);
    chips.append(chip);
  }
  return chips;
}

void LnPlayerChipCtrl::AddMoney(double m) {
  money += m;
  rootObj.SetPosition(startChipPos);
  const float size = ProjectInfo::Instance()->IsPortrait() ? kPortraitChipScale : 1;
  const QList<SpaceObject> chips = Stack(chipPack->chip3dPref, PicturesFor(money), {2, 0.8f, 0.4f}, size);
  // Higher chips are pushed harder: the lowest gets no push, the third gets 2 and the eighth is
  // held at 5.
  for (int i = 0; i < chips.size(); ++i)
    Drop(chips[i], -addFoward * static_cast<float>(std::min(i, kHardestPush)));
  // A push serves one call; without a new direction the next chips fall straight down.
  addFoward = {};
}

void LnPlayerChipCtrl::AddMoney2(int m, float scale) {
  money += m;
  // Each chip starts a little above the one before, at 5, 5.2 and 5.4 times `scale`, so that chips
  // added quickly do not start inside each other.
  const Stacking onTop{(static_cast<float>(count++) * 0.2f + 5) * scale, 0, 0.3f * scale};
  for (const SpaceObject& chip : Stack(chipPack->chip3dPref, {chipPack->GetToSprite(m)}, onTop, scale)) {
    Drop(chip);
    auto* const freeze = new ChipBodyFreeze;
    freeze->AttachTo(chip);
    freeze->StepFreeze();
  }
}

void LnPlayerChipCtrl::AddMoney3(int m, float scale) const {
  // The simple template has no rigid body, so the chips are placed at their resting heights from 0
  // up.
  Stack(chipPack->chip3dSimplePref, PicturesFor(m), {0, 0.4f * scale, 0.25f * scale}, scale);
}

void LnPlayerChipCtrl::AddMoney4(int m, float scale) {
  const Stacking fromAbove{5 * scale, 0.6f * scale, 0.25f * scale};
  for (const SpaceObject& chip : Stack(chipPack->chip3dPref, PicturesFor(m), fromAbove, scale)) Drop(chip);
  // One timer freezes the whole pile, where `AddMoney2` gives each chip its own.
  StartRoutine(IFreezeChips(2));
}

void LnPlayerChipCtrl::SetLocated(double amount) const {
  rootObj.SetPosition(startChipPos);
  for (const SpaceObject& chip : Stack(chipPack->chip3dPref, PicturesFor(amount), {0.05f, 0.1f, 0}, 1)) {
    // Reuses the local offset as a scene position, which puts the chips around the origin wherever
    // the root stands.
    chip.SetPosition(chip.LocalPosition());
  }
}

Routine LnPlayerChipCtrl::Move(QVector3D to, bool autodestroy) {
  // The copy keeps hold of the flying node after `rootObj` has been given up.
  const SpaceObject root = rootObj;
  if (!root) co_return;
  if (autodestroy) {
    // Emptied before `Clear`, which would otherwise destroy the chips that are about to fly; now
    // it only zeroes the amount and the count.
    rootObj = {};
    Clear();
  }
  co_await Glide(root, to);
  if (autodestroy) {
    root.Destroy();
  } else {
    // Without `autodestroy` the pile keeps its amount until it lands, and then the emptied root
    // goes back to its place.
    ClearElements();
  }
}

Routine LnPlayerChipCtrl::PutMove() { return Glide(rootObj, SpaceObject(Object()).Position(), kPutSeconds); }

void LnPlayerChipCtrl::FreezeChips() const {
  for (const SceneObject& chip : rootObj.Children()) {
    if (auto* body = chip.GetComponent<RigidBody>()) body->Freeze();
  }
}

Routine LnPlayerChipCtrl::IFreezeChips(float seconds) {
  const SpaceObject root = rootObj;
  co_await Wait(seconds);
  // A later root may still be in the air.
  if (root == rootObj) FreezeChips();
}

void LnPlayerChipCtrl::AdoptScale() const {
  for (const SpaceObject chip : rootObj.Children()) chip.SetLocalScale(1);
}

void LnPlayerChipCtrl::ClearElements() {
  money = 0;
  count = 0;
  rootObj.DestroyChildren();
  // A move may have left the root at its destination.
  rootObj.SetPosition(startChipPos);
}

void LnPlayerChipCtrl::Clear() {
  money = 0;
  count = 0;
  // Leaves `rootObj` empty, so the pile needs `SetRoot` before it takes chips again.
  std::exchange(rootObj, {}).Destroy();
}
