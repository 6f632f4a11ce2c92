/*
 * Switches one layout's controls between their states and keeps no record of them, so the scene
 * objects alone hold what is shown.
 */
#include "holdem/betting/betting_element.h"

#include "shell/state/my_info.h"

void BettingElement::ActiveCheck() const {
  checkButton.SetActive(true);
  callButton.SetActive(false);
}

void BettingElement::ActiveCall(double m) const {
  checkButton.SetActive(false);
  callButton.SetActive(true);
  callMoney.SetText(MyInfo::GetMoneyString(m));
}

void BettingElement::ActiveRaise(double m) const {
  ActiveRaise();
  raiseMoney.SetText(MyInfo::GetMoneyString(m));
}

void BettingElement::SetRaiseAllowed(bool allowed) const {
  raiseButton.SetInteractable(allowed);
  raiseOpenButton.SetInteractable(allowed);
}

void BettingElement::ShowSecondRaise(bool shown) const {
  // Without an opening button the layout raises in one press, and hiding raiseButton here would
  // leave no way to raise.
  if (!raiseOpenButton) return;
  raiseOpenButton.SetActive(!shown);
  raiseButton.SetActive(shown);
  raiseBack.SetActive(shown);
}
