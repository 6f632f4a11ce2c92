// BettingPanel: asking the user and sending the answer.
#include "holdem/betting/betting_panel.h"

#include "holdem/betting/ln_pre_fold_button.h"
#include "holdem/menu/main_menu.h"
#include "holdem/seat/ln_away.h"
#include "holdem/table/message_checks.h"
#include "link/channels.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

constexpr QPointF kPhoneSeatLift(0, 60);
constexpr int kTimeOutsBeforeSitOut = 2;
constexpr int kTimeOutsBeforeLeaving = 3;

}  // namespace

// The order matters: WindowOpen(false) writes playerStartPos_ back to the seat and needs the
// layout that Make picks, so both must be set before it runs.
void BettingPanel::Create(int channel, PlayerCtrl* player) {
  index = channel;
  gameSlot_ = &SlotOf(channel);
  fixBlind = gameSlot_->sBlind;
  playerCtrl_ = player;
  playerStartPos_ = player->Object().AnchoredPosition();
  Make();
  WindowOpen(false);

  cardOpenButton = At("CardOpen");
  cardOpenButton.SetActive(false);
  cardOpenButton.OnClick(this, [this] { PressCardOpen(); });
  player->GetPreFoldButton()->Create(channel);
  player->GetAwayCtrl()->Create(channel);
  player->GetAwayCtrl()->GameReset();
}

void BettingPanel::SetBettingElement() {
  // The phone layout is the second entry; a panel that has only one layout uses it on phones too.
  const bool phone = MyInfo::Instance()->isMobile && bettingElements.size() > 1;
  bettingElement = bettingElements[phone ? 1 : 0].GetComponent<BettingElement>();
}

void BettingPanel::Make() {
  SetBettingElement();
  BettingElement& layout = *bettingElement;
  layout.SetFoldButton([this] { PressFold(); });
  layout.SetCheckButton([this] { PressCheck(); });
  layout.SetCallButton([this] { PressCall(); });
  layout.SetRaiseButton([this] { PressRaiseOK(); });
  // betType is read at the press, not when the handler is set. Only Base has a second step to
  // open; elsewhere this button sends the raise itself.
  layout.SetRaiseOpenButton([this] { betType == Base ? PressRaiseOpen() : PressRaiseOK(); });

  layout.SetAllinButton([this] { PressAllin(); });
  layout.SetPotButton([this] { PressPot(1); });
  layout.SetPot23Button([this] { PressPot(0.7); });
  layout.SetPot12Button([this] { PressPot(0.5); });
  layout.SetPot13Button([this] { PressPot(betType == Velm2 ? 0.7 : 0.33); });
  layout.SetPot14Button([this] { PressPot(0.25); });
  layout.SetPlusButton([this] { PressPlus(); });
  layout.SetMinusButton([this] { PressMinus(); });
  layout.SetSliderChanger([this] { SliderChangeValue(); });
}

void BettingPanel::UpdateBlind(int sb) {
  // The slot's blind sets the least raise of the next request and fixBlind the step of the
  // amounts, so both change together.
  if (gameSlot_) gameSlot_->sBlind = fixBlind = sb;
}

void BettingPanel::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  // The player object can go before the panel does, and messages of other channels also have to be
  // kept out.
  if (!playerCtrl_ || playerCtrl_->IsDestroyed() || packetIndex != index) return;
  try {
    Dispatch(packet);
  } catch (const ReadError&) {
    // The hub reads the same message and logs what is wrong with it.
  }
}

// A ReadError thrown while a message is read or checked leaves before WindowOpen, so a malformed
// message does not close the window.
void BettingPanel::Dispatch(const Packet& packet) {
  switch (packet.Id()) {
    case PT_HM_RACEMENU_ACTIVE_RESULT:
      return AskForDecision(READ_PT_HM_RACEMENU_ACTIVE_RESULT(packet));
    case PT_HM_RACEMENU_RESULT_DONE:
      CheckedAction(*gameSlot_, READ_PT_HM_RACEMENU_RESULT_DONE(packet));
      return WindowOpen(false);
    case PT_AM_I_DIE: {
      const auto fold = READ_PT_AM_I_DIE(packet);
      CheckedPosition(*gameSlot_, fold.slot);
      if (fold.result == 1) WindowOpen(false);
      return;
    }
    case PT_HM_EVENT_CARD_RESULT:
      CheckedStreet(READ_PT_HM_EVENT_CARD_RESULT(packet));
      return WindowOpen(false);
    case PT_GAME_RESET:
      cardOpenButton.SetActive(false);
      return WindowOpen(false);
    case PT_HM_GAME_WINNER:
      return LeaveWhenAwayTooLong();
  }
}

void BettingPanel::AskForDecision(const S_PT_HM_RACEMENU_ACTIVE_RESULT& request) {
  // A negative slot is refused first, or it could match a gameSlot_->slot that is negative as
  // well.
  if (request.slot < 0 || request.slot != gameSlot_->slot) return;
  raiseInfo = request;
  PrintPacket();
  if (playerCtrl_->die) return;
  // The least raise is at least two small blinds: with sBlind 50, a bet_money of 60 becomes 100.
  // The log above still shows the amount as it was received.
  if (const double bigBlind = 2.0 * gameSlot_->sBlind; raiseInfo.bet_money < bigBlind) {
    raiseInfo.bet_money = bigBlind;
    Log::Info("====1");
  }
  gameSlot_->money = raiseInfo.user_money;
  if (!DecideUnasked()) OfferChoices();
}

void BettingPanel::PrintPacket() const {
  const auto amount = [](double money) { return QString::number(money, 'f', 0); };
  Log::Info(QString("RaceMenu call:%1 bet:%2 pot:%3 user:%4 raise:%5 rcall:%6 blind:%7 all:%8")
                .arg(amount(raiseInfo.call_money), amount(raiseInfo.bet_money), amount(raiseInfo.pot_money),
                     amount(raiseInfo.user_money), amount(raiseInfo.raise_money),
                     amount(raiseInfo.rcall_money), amount(raiseInfo.blind_money),
                     amount(raiseInfo.all_bet_money)));
}

// Returns true once an answer has been sent, and the window then stays closed. Being away comes
// before the ticked box and folds even where checking would cost nothing.
bool BettingPanel::DecideUnasked() {
  if (LnAway* away = playerCtrl_->GetAwayCtrl(); away->IsSwitchedOn()) {
    PressFold();
    if (!gameSlot_->tournaMent && gameSlot_->cardRound == 0) away->AddCount();
    return true;
  }
  LnPreFoldButton* const preFold = playerCtrl_->GetPreFoldButton();
  if (!preFold->foldToggle) return false;
  // The tick counts for one decision only, so it is cleared before the answer goes out.
  preFold->ClearCheck();
  raiseInfo.call_money > 0 ? PressFold() : PressCheck();
  return true;
}

void BettingPanel::OfferChoices() {
  const BettingElement& layout = *bettingElement;
  WindowOpen(true);
  if (betType == Base) layout.InitRaiseOpen();

  // Amounts are totals that include raise_money: with user_money 1000 and raise_money 200 the
  // limit is 1200.
  maxMoney = raiseInfo.user_money + raiseInfo.raise_money;
  // Omaha is capped at a pot-sized raise, the same sum as PressPot(1) before rounding. With
  // raise_money 100, call_money 200 and pot_money 600 the cap is 100 + 400 + 600 = 1100.
  if (gameSlot_->holdemType == HoldemType::Omaha) {
    maxMoney = std::min(maxMoney, raiseInfo.raise_money + 2 * raiseInfo.call_money + raiseInfo.pot_money);
  }
  // A short stack can lie below the least raise. Lowering bet_money keeps it within maxMoney, on
  // which Limited and the slider's range rely.
  raiseInfo.bet_money = std::min(raiseInfo.bet_money, maxMoney);

  if (raiseInfo.check_enable == 1) {
    layout.ActiveCheck();
    // PressCheck sends call_money and PressPot adds it in, so it must be 0 when there is nothing
    // to call.
    raiseInfo.call_money = 0;
  }
  if (raiseInfo.call_enable == 1) layout.ActiveCall(raiseInfo.call_money);
  if (raiseInfo.rcall_money >= raiseInfo.user_money || raiseInfo.raise_info == 0) {
    layout.InactiveRaise();
  } else {
    layout.ActiveRaise(raiseInfo.bet_money);
  }
  // The range goes in before Choose sets the value, because a slider holds its value between its
  // ends and would cut it to the previous request's range.
  layout.slider.Set("from", raiseInfo.bet_money);
  layout.slider.Set("to", maxMoney);
  Choose(raiseInfo.bet_money);
}

// Can be called again in the same state. Routines are stopped first, so that a second opening does
// not run two bar animations, and the seat is placed from playerStartPos_, so that lifts do not
// add up.
void BettingPanel::WindowOpen(bool shown) {
  action = shown;
  dragging_ = false;
  StopAllRoutines();
  bettingElement->Object().SetActive(shown);
  if (betType == Velm2 && MyInfo::Instance()->isMobile) {
    playerCtrl_->Object().SetAnchoredPosition(playerStartPos_ + (shown ? kPhoneSeatLift : QPointF()));
  }
  if (!shown) {
    playerCtrl_->gameTimer->StopTimer();
  } else if (bettingElement->bar) {
    StartRoutine(BarAnimation());
  }
}

// Closes the window at once instead of waiting for the server's reply. That clears action, so
// Update can neither time out nor take input for a decision already sent.
void BettingPanel::Decide(RaceAttrib choice, double raiseTo, double call) {
  if (!playerCtrl_) return;
  SendOn(index,
         WRITE_PT_HM_RACEMENU_RESULT_DONE(gameSlot_->slot, static_cast<short>(choice), 0, raiseTo, call));
  WindowOpen(false);
  Audio::Play(wavClips.value(0));
}

void BettingPanel::PressFold() { Decide(RaceAttrib::_die, 0, 0); }

void BettingPanel::PressCheck() { Decide(RaceAttrib::_check, 0, raiseInfo.call_money); }

void BettingPanel::PressCall() { Decide(RaceAttrib::_call, 0, raiseInfo.call_money); }

// Sends the total that was last chosen, by a preset, the wheel, a drag or the slider.
void BettingPanel::PressRaiseOK() { Decide(RaceAttrib::_half, money, raiseInfo.call_money); }

void BettingPanel::PressRaiseOpen() {
  if (!bettingElement) return;
  bettingElement->PressRaiseOpen();
  Audio::Play(wavClips.value(0));
}

void BettingPanel::Update() {
  if (!action || !playerCtrl_) return;
  // The timer is checked before the input, so a late turn of the wheel cannot change the amount.
  if (playerCtrl_->gameTimer->done) return TimeOut();
  if (Input::Wheel() != 0) DownCallback(Input::Wheel() > 0 ? "plus" : "minus");
  FollowDrag();
}

void BettingPanel::TimeOut() {
  // Folding first clears action, so one expiry is counted once. Rooms with a password fold as well
  // but do not count it.
  PressFold();
  if (gameSlot_->passwordRoom) return;
  // A reference into the slot, so the reset below writes back to the stored counter.
  int& timeOuts = ++gameSlot_->timerOutFold;
  Log::Info(QString("TimerOutFold:%1").arg(timeOuts));

  const bool canSitOut = !GameSetting::Instance()->notUsePreFoldButton;
  // Where sitting out is possible the second expiry switches the player to away; otherwise the
  // third one leaves through the menu.
  if (timeOuts < (canSitOut ? kTimeOutsBeforeSitOut : kTimeOutsBeforeLeaving)) return;
  timeOuts = 0;
  if (canSitOut) {
    playerCtrl_->GetAwayCtrl()->OnAway();
  } else if (auto* menu = FindComponent<MainMenu>()) {
    menu->PressExit(true);
  }
}

// Runs when a hand's winner is announced, so an absent player leaves between hands. The server is
// told before the scene changes.
void BettingPanel::LeaveWhenAwayTooLong() const {
  if (!playerCtrl_->GetAwayCtrl()->IsAwayOut()) return;
  SendOn(index, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot_->slot, 1));
  SceneMgr::Instance()->ChangeScene(kLobbyScene, true);
}

void BettingPanel::SetPreFold(bool offered) const {
  if (!playerCtrl_ || GameSetting::Instance()->notUsePreFoldButton) return;
  playerCtrl_->GetPreFoldButton()->SetActive(offered && gameSlot_->ready);
}

void BettingPanel::CardOpenButton() const {
  // This mode uses the panel's own button, which shows the whole hand in one press; the other
  // modes are left to PlayerCtrl.
  if (GameSetting::Instance()->foldOpenCardType == FoldOpenCard::MyCard_NoSelect) {
    cardOpenButton.SetActive(true);
  } else if (playerCtrl_) {
    playerCtrl_->OpenCardButton();
  }
}

void BettingPanel::PressCardOpen() {
  if (!playerCtrl_) return;
  // Hidden before sending, so a second press cannot send the cards again.
  cardOpenButton.SetActive(false);
  const QString cards = playerCtrl_->GetCardNum2String({true, true, true, true});
  SendOn(index, WRITE_PT_HM_CARD_OPEN_FORCE(gameSlot_->slot, cards));
}
