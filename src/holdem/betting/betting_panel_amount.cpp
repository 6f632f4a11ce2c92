// BettingPanel: choosing the amount of a raise.
#include <QQuickItem>

#include "holdem/betting/betting_panel.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/state/my_info.h"

namespace {

// Also the number of jitter values: a full share gives 29 * 1 + 1 = 30 chips, so the index into
// chipJitter_ stays in range.
constexpr int kMostBarChips = 30;
constexpr int kChipJitter = 5;
constexpr qreal kBarHeadroom = 40;
// The scale runs on beyond the user's limit, so that the top of the bar is all in.
constexpr double kBarOvershoot = 1.4;
constexpr double kAllInSnap = 10;
// How far off the bar a finger may stray.
constexpr QMarginsF kDragMargins(40, 30, 40, 30);
constexpr double kQuietSeconds = 0.3;
constexpr double kArrowStepSeconds = 0.1;

}  // namespace

// The sideways offsets are drawn once, so the chips do not jump about whenever the amount changes.
// ChipAmount needs them to be there.
void BettingPanel::SetUp() {
  for (int i = 0; i < kMostBarChips; ++i) chipJitter_.append(Random::Range(-kChipJitter, kChipJitter));
}

double BettingPanel::Floored(double amount) const {
  // Rounds down to whole small blinds: 1234 with fixBlind 50 gives 24 * 50 = 1200. Without a blind
  // only the fraction is dropped, which avoids a division by zero.
  return fixBlind > 0 ? std::trunc(amount / fixBlind) * fixBlind : std::trunc(amount);
}

// What a preset chooses is sent as it is shown, so it never goes below the least raise.
double BettingPanel::Limited(double amount) const {
  return std::min(std::max(amount, raiseInfo.bet_money), maxMoney);
}

// Sets the amount for presets, steps and drags. money is stored first because the texts, the
// slider and the chips are all drawn from it.
void BettingPanel::Choose(double amount) {
  if (!bettingElement) return;
  money = amount;
  UpdateMoney();
  bettingElement->slider.Set("value", money);
  ChipAmount();
}

void BettingPanel::UpdateMoney() const {
  bettingElement->betMoney.SetText(MyInfo::GetMoneyString(money));
  bettingElement->raiseMoney.SetText(MyInfo::GetMoneyString(money));
}

void BettingPanel::PressPot(double mul) {
  const double call = raiseInfo.call_money;
  // A call followed by a share of the pot as it stands after that call. With raise_money 100,
  // call_money 200, pot_money 600 and mul 0.5 this is 300 + 800 * 0.5 = 700.
  Choose(Limited(Floored(raiseInfo.raise_money + call + (raiseInfo.pot_money + call) * mul)));
}

void BettingPanel::PressBet(double mul) { Choose(Limited(raiseInfo.bet_money * mul)); }

// Not rounded, so odd chips go in too. In Omaha this can be the pot limit rather than the whole
// stack.
void BettingPanel::PressAllin() { Choose(maxMoney); }

void BettingPanel::PressPlus() { Choose(std::min(money + fixBlind, maxMoney)); }

void BettingPanel::PressMinus() { Choose(std::max(money - fixBlind, raiseInfo.bet_money)); }

void BettingPanel::DownCallback(const QString& direction) {
  if (direction == "plus") PressPlus();
  if (direction == "minus") PressMinus();
}

void BettingPanel::SliderChangeValue() {
  if (!bettingElement || !bettingElement->slider) return;
  const auto value = bettingElement->slider.Get<double>("value");
  // The top is taken unrounded: with maxMoney 1230 and steps of 50, rounding would stop at 1200
  // and all in could not be reached.
  money = value >= maxMoney ? maxMoney : std::max(Floored(value), raiseInfo.bet_money);
  UpdateMoney();
}

void BettingPanel::FollowDrag() {
  const QQuickItem* const bar = bettingElement->bar.Item();
  if (!bar || !bar->isVisible()) return;
  const QPointF pointer = bar->mapFromScene(Input::PointerPosition());
  // A drag must begin on the bar itself. Straying beyond the margins only pauses it until the
  // button is released.
  if (Input::ButtonDown() && bar->contains(pointer)) dragging_ = true;

  if (dragging_ && (bar->boundingRect() + kDragMargins).contains(pointer)) {
    // Item coordinates grow downwards, so this is 0 at the bottom of the bar and 1 at its top.
    const double height = std::clamp(1 - pointer.y() / bar->height(), 0.0, 1.0);
    const double least = raiseInfo.bet_money;
    // With least 100 and maxMoney 1000 the scale ends at 1400. Half way up gives 100 + 0.5 * 1300
    // = 750, and above 990 it snaps to 1000.
    const double value = least + height * (kBarOvershoot * maxMoney - least);
    const double amount = value > maxMoney - kAllInSnap ? maxMoney : std::max(Floored(value), least);
    if (amount != money) Choose(amount);
  }
  if (!Input::ButtonHeld()) dragging_ = false;
}

void BettingPanel::ChipAmount() {
  if (!bettingElement->bar) return;
  const double share = maxMoney > 0 ? std::clamp(money / maxMoney, 0.0, 1.0) : 0;
  // At least one chip, so the division below is defined. Half the limit gives 29 * 0.5 + 1 = 15.5,
  // cut to 15 chips.
  const int chips = static_cast<int>((kMostBarChips - 1) * share + 1);
  const qreal height = bettingElement->bar.Size().height();
  const qreal step = (height - kBarHeadroom) * share / chips;

  while (barChips_.size() < chips) {
    barChips_.append(SceneObject::Instantiate(bettingElement->chipItemPref, bettingElement->chipRoot));
  }
  while (barChips_.size() > chips) barChips_.takeLast().Destroy();
  for (int i = 0; i < chips; ++i)
    barChips_[i].SetAnchoredPosition(QPointF(chipJitter_[i], i * step - height));

  // Only the sound is held back during a quick drag; the chips above have already been moved.
  if (Clock::Now() < quietUntil_) return;
  quietUntil_ = Clock::Now() + kQuietSeconds;
  Audio::Play(wavClips.value(1));
}

Routine BettingPanel::BarAnimation() const {
  const QList<SceneObject> arrows = bettingElement->bar["Arrow"].Children();
  // Runs until WindowOpen stops it. Without arrows it ends at once, which also keeps the remainder
  // below from dividing by zero.
  for (qsizetype step = 0; !arrows.isEmpty(); ++step) {
    // The light runs from the last arrow to the first: with four arrows 3, 2, 1, 0, then 3 again.
    const qsizetype lit = arrows.size() - 1 - step % arrows.size();
    for (qsizetype i = 0; i < arrows.size(); ++i) arrows[i].SetOpacity(i == lit ? 1 : 0.5);
    co_await Wait(kArrowStepSeconds);
  }
}
