/*
 * Pops up an amount for three seconds. Output closes the previous pop-up first, so that its
 * pending close is stopped and cannot cut the new one short.
 */
#include "holdem/seat/earn_money_output.h"

namespace {

constexpr double kShownSeconds = 3;

}  // namespace

void EarnMoneyOutput::Output(double earnmoney) {
  WindowClose();
  // Zero keeps the mark of the previous amount.
  if (earnmoney != 0) boohoMark.SetSprite(boohoSprs.value(earnmoney > 0 ? 0 : 1));
  Object().Set("amount", earnmoney);
  // The sign shows in the mark alone.
  imgNumber->SetNumber(std::abs(earnmoney));
  Object().Child(0).SetActive(true);
  After(kShownSeconds, [this] { WindowClose(); });
}

void EarnMoneyOutput::WindowClose() {
  StopAllRoutines();
  Object().Child(0).SetActive(false);
}
