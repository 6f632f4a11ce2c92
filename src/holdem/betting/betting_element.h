#pragma once

#include "platform/component.h"

// One layout of the betting panel's controls. It may lack any of them but fold, check and call.
class BettingElement : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Handler = std::function<void()>;

  OBJECT_FIELD(foldButton)
  OBJECT_FIELD(checkButton)
  OBJECT_FIELD(callButton)
  OBJECT_FIELD(raiseOpenButton)
  OBJECT_FIELD(raiseButton)
  OBJECT_FIELD(allinButton)
  OBJECT_FIELD(potButton)
  OBJECT_FIELD(pot23Button)
  OBJECT_FIELD(pot12Button)
  OBJECT_FIELD(pot13Button)
  OBJECT_FIELD(pot14Button)
  OBJECT_FIELD(plusButton)
  OBJECT_FIELD(minusButton)
  OBJECT_FIELD(callMoney)
  OBJECT_FIELD(raiseMoney)
  OBJECT_FIELD(betMoney)
  OBJECT_FIELD(raiseBack)
  OBJECT_FIELD(slider)
  // The bar along which the amount is dragged, and the chips that are stacked in it.
  OBJECT_FIELD(bar)
  OBJECT_FIELD(chipRoot)
  POINTER_FIELD(QQmlComponent, chipItemPref)

  // Each replaces the handler that it set before.
  void SetFoldButton(Handler handler) { foldButton.OnClick(this, std::move(handler)); }
  void SetCheckButton(Handler handler) { checkButton.OnClick(this, std::move(handler)); }
  void SetCallButton(Handler handler) { callButton.OnClick(this, std::move(handler)); }
  void SetRaiseOpenButton(Handler handler) { raiseOpenButton.OnClick(this, std::move(handler)); }
  void SetRaiseButton(Handler handler) { raiseButton.OnClick(this, std::move(handler)); }
  void SetAllinButton(Handler handler) { allinButton.OnClick(this, std::move(handler)); }
  void SetPotButton(Handler handler) { potButton.OnClick(this, std::move(handler)); }
  void SetPot23Button(Handler handler) { pot23Button.OnClick(this, std::move(handler)); }
  void SetPot12Button(Handler handler) { pot12Button.OnClick(this, std::move(handler)); }
  void SetPot13Button(Handler handler) { pot13Button.OnClick(this, std::move(handler)); }
  void SetPot14Button(Handler handler) { pot14Button.OnClick(this, std::move(handler)); }
  void SetPlusButton(Handler handler) { plusButton.OnClick(this, std::move(handler)); }
  void SetMinusButton(Handler handler) { minusButton.OnClick(this, std::move(handler)); }
  // Runs only for the user's moves, never for a value set by code.
  void SetSliderChanger(Handler handler) { slider.On("moved()", this, std::move(handler)); }

  void ActiveCheck() const;
  void ActiveCall(double m) const;
  void ActiveRaise(double m) const;
  void ActiveRaise() const { SetRaiseAllowed(true); }
  void InactiveRaise() const { SetRaiseAllowed(false); }
  // In a layout that asks twice, these show the first raise button and the second.
  void InitRaiseOpen() const { ShowSecondRaise(false); }
  void PressRaiseOpen() const { ShowSecondRaise(true); }

 private:
  void SetRaiseAllowed(bool allowed) const;
  void ShowSecondRaise(bool shown) const;
};
