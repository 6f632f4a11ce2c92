/*
 * Takes the user from choosing an amount to sitting at the table, as a chain of requests and
 * answers on one channel. PressOK asks for a match or checks the chosen room, TakeMatch passes a
 * matched room on to the check, TakeCheck sends the join, and TakeJoin fills the GameSlot and
 * changes to the table. step_ tells how far the chain has come, so match and check answers outside
 * their step are ignored. The room's limits must be in the GameSlot before WindowOpen reads them.
 */
#include "lobby/rooms/window_buyin.h"

#include <cmath>

#include "link/channels.h"
#include "lobby/rooms/join_check.h"
#include "platform/input.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"
#include "shell/widgets/panel_tween.h"

namespace {

enum JoinResult { kWrongPassword = -2, kJoined = 1 };
enum InfoText { kGameText, kSpeedText, kBlindsText, kAnteText };

constexpr int kNoRoom = -1;
constexpr int kWaitingPlaceOffset = 10;

// What the last digit of `amount` is worth in a message, whose numbers have seven significant digits.
double LastWrittenDigit(double amount) {
  constexpr double kEightDigits = 1e7;
  // 9,999,999 still has seven digits and gives 1; 12,345,678 has eight and gives 10.
  double unit = 1;
  while (amount >= kEightDigits * unit) unit *= 10;
  return unit;
}

}  // namespace

GameSlot& WindowBuyin::Slot() const { return SlotOf(index_); }

// The step of the amount; never 0, whatever the room's record said.
double WindowBuyin::BigBlind() const { return std::max(2.0 * Slot().sBlind, 1.0); }

void WindowBuyin::WindowOpen(int index) {
  if (open_) return;
  index_ = index;
  open_ = true;
  press_ = false;
  step_ = Step::Choosing;
  OpenPanel(Object().Child(0));

  lowest_ = Slot().minValue;
  // With limits of 1,000 and 5,000 and money of 3,200.7, the range is 1,000 to 3,200. The outer
  // max keeps highest_ from falling below lowest_, which std::clamp in Choose requires.
  highest_ = std::max(lowest_, std::min<double>(std::trunc(Slot().money), Slot().maxValue));
  sliderCtrl.Set("from", lowest_);
  sliderCtrl.Set("to", highest_);
  PressMin();
  ShowRoom();
}

void WindowBuyin::ShowRoom() {
  const GameSlot& slot = Slot();
  set_game(static_cast<int>(slot.holdemType));
  vText.value(0).SetText(MyInfo::GetMoneyString(lowest_));
  vText.value(1).SetText(MyInfo::GetMoneyString(highest_));
  moneyText.SetText(MyInfo::GetMoneyString(slot.money));
  infoText.value(kGameText).SetText(slot.GetHoldemType2String());
  infoText.value(kSpeedText).SetText(slot.GetGameSpeed2String());
  infoText.value(kBlindsText)
      .SetText(MyInfo::GetMoneyString(slot.sBlind) + "/" + MyInfo::GetMoneyString(2.0 * slot.sBlind));
  infoText.value(kAnteText).SetText(slot.GetEnti2String());
}

void WindowBuyin::Choose(double amount) {
  // The amount on screen is one that the join request can carry exactly.
  const double within = std::clamp(amount, lowest_, highest_);
  const double unit = LastWrittenDigit(within);
  // Rounding goes down, so 12,345,678 becomes 12,345,670 and never exceeds the user's money or the
  // room's limit.
  double carried = std::floor(within / unit) * unit;
  // Rounding down can fall below the minimum: a lowest amount of 10,000,005 gives 10,000,000, and
  // one unit more, 10,000,010, is taken if the range allows it.
  if (carried < lowest_ && carried + unit <= highest_) carried += unit;
  // When no rounded amount lies within the range, the lowest amount itself stands.
  enterMoney = static_cast<int>(std::max(carried, lowest_));
  betText.SetText(MyInfo::GetMoneyString(enterMoney));
}

void WindowBuyin::PressSlider() {
  const double value = std::trunc(sliderCtrl.Get<double>("value"));
  // With a big blind of 200, 1,250 becomes 1,200. The top end is left unrounded, or a highest
  // amount that is no multiple could not be reached.
  Choose(value < highest_ ? std::trunc(value / BigBlind()) * BigBlind() : value);
}

void WindowBuyin::PressMin() {
  sliderCtrl.Set("value", lowest_);
  Choose(lowest_);
}

void WindowBuyin::PressMax() {
  sliderCtrl.Set("value", highest_);
  Choose(highest_);
}

void WindowBuyin::Update() {
  if (!open_ || Input::Wheel() == 0) return;
  // Only the wheel's direction counts, one big blind at a time. From 1,250 with a big blind of
  // 200, up gives 1,450 and then 1,400, down gives 1,050 and then 1,000. Choose clamps a step that
  // overshoots the range.
  const double moved = sliderCtrl.Get<double>("value") + std::copysign(BigBlind(), Input::Wheel());
  sliderCtrl.Set("value", std::trunc(moved / BigBlind()) * BigBlind());
  PressSlider();
}

// Every join from this window starts here, so the daily window is decided here again: its hours may have run
// out while the window stood open.
void WindowBuyin::PressOK() {
  if (press_ || !LimitsAdmitPlay()) return;
  press_ = true;
  step_ = Step::Asked;
  GameSlot& slot = Slot();
  // A negative number means that no room was chosen, so the server is asked to match one of the
  // slot's kind.
  if (slot.directRoomNum < 0) {
    SendOn(index_, WRITE_PT_REQ_ROOM_MATCH(0, 0, static_cast<short>(slot.holdemType), kNoRoom));
    return;
  }
  // The number leaves the slot as it is sent, so an OK after a refused check asks for a match.
  // TakeCheck puts a number back when the join is held back.
  JoinCheck::Send(index_, std::exchange(slot.directRoomNum, kNoRoom));
}

void WindowBuyin::PressClose() {
  Object().Child(0).SetActive(false);
  // With open_ cleared, answers that are still on their way are dropped by ReadPacketUpdate.
  press_ = open_ = false;
  roomPassword.clear();
  if (cancelCallBack) cancelCallBack();
}

void WindowBuyin::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!open_ || packetIndex != index_) return;
  switch (packet.Id()) {
    case PT_ANS_ROOM_MATCH:
      return TakeMatch(READ_PT_ANS_ROOM_MATCH(packet));
    case PT_PRE_ROOM_JOIN_CHECK_RESULT:
      return TakeCheck(READ_PT_PRE_ROOM_JOIN_CHECK_RESULT(packet));
    case PT_ANS_ROOM_JOIN:
      return TakeJoin(READ_PT_ANS_ROOM_JOIN(packet));
    default:
      return;
  }
}

void WindowBuyin::TakeMatch(const S_PT_ANS_ROOM_MATCH& answer) {
  if (step_ != Step::Asked) return;
  // A negative index brings no room to check, so the user goes back to the lobby scene.
  if (answer.roomindex < 0) {
    SceneMgr::Instance()->ChangeScene(kLobbyScene, true);
    return;
  }
  step_ = Step::Matched;
  JoinCheck::Send(index_, answer.roomindex);
}

void WindowBuyin::TakeCheck(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& answer) {
  // The answer that made a list open this window arrives here too.
  if (step_ != Step::Asked && step_ != Step::Matched) return;
  // An answer for room 0 frees the OK button without an alert, whatever its result says.
  if (answer.roomindex == 0) {
    press_ = false;
    return;
  }
  if (answer.result != JoinCheck::kAllowed) {
    press_ = false;
    return Alert(JoinCheck::RefusalText(answer.result, "입장금액이 부족합니다."));
  }

  // An open room gets an empty password, even if roomPassword still holds one.
  const QString pass = Slot().passwordRoom ? roomPassword : QString();
  // Held back when the day's hours ran out while the check was out: the window stays, with its room chosen.
  if (!SendOn(index_, WRITE_PT_REQ_ROOM_JOIN(0, answer.roomindex, 0, pass, enterMoney))) {
    press_ = false;
    step_ = Step::Choosing;
    Slot().directRoomNum = answer.roomindex;
    return;
  }
  // Noted only after the join has gone out, because TakeJoin turns this amount into the slot's
  // money.
  Slot().enterMoney = enterMoney;
  step_ = Step::Joining;
}

void WindowBuyin::TakeJoin(const S_PT_ANS_ROOM_JOIN& answer) {
  GameSlot& slot = Slot();
  SceneMgr& scenes = *SceneMgr::Instance();
  // Cleared for success and failure alike, so this room is not taken for the choice of a later
  // buy-in.
  slot.directRoomNum = kNoRoom;
  if (answer.result != kJoined) {
    // In a room without a password the same code gets the general refusal.
    const bool wrongPassword = slot.passwordRoom && answer.result == kWrongPassword;
    Alert(wrongPassword ? "패스워드가 일치하지 않습니다." : JoinCheck::kGeneralRefusal);
    PressClose();
    scenes.ChangeScene(kLobbyScene, true);
    return;
  }

  step_ = Step::Joined;
  slot.roomNum = answer.roomindex;
  slot.money = slot.enterMoney;
  if (slot.holdemType == HoldemType::Matgo) {
    slot.slot = answer.slot;
    slot.preSlot = GameSlot::kNotSeated;
  } else {
    // Outside Matgo the answered place goes into preSlot with the offset, 3 becoming 13, and
    // slot.slot is left alone.
    slot.preSlot = answer.slot + kWaitingPlaceOffset;
  }
  // The game's table is chosen before the change, since kTableScene itself does not tell which
  // game it is.
  scenes.ChooseTable(slot.holdemType);
  scenes.ChangeScene(kTableScene, true);
}
