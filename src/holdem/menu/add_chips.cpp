/*
 * Runs the top-up window from the question to the request. `WindowOpen` asks for the user's money,
 * `ReadPacketUpdate` passes the answer to `Offer`, and that sets the slider's limits. The slider
 * itself holds the chosen value and both limits; `Amount` derives from them what is shown and
 * sent. A request sets `enableWork`, which blocks another until the table's reset packet clears
 * it.
 */
#include "holdem/menu/add_chips.h"

#include <cmath>

#include "link/channels.h"
#include "platform/input.h"
#include "protocol/messages.h"
#include "shell/language/in_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

constexpr char kAlreadyRequested[] = "이미 신청했습니다.";

double CutToMultiple(double amount, double step) {
  // 1250 in steps of 200 gives 1200. Without a step only the fraction is cut off.
  return step > 0 ? step * std::trunc(amount / step) : std::trunc(amount);
}

}  // namespace

void AddChips::WindowOpen(int index) {
  index_ = index;
  if (!SlotOf(index).ready) return Refuse("게임 중에만 사용할 수 있습니다.");
  if (enableWork) return Refuse(kAlreadyRequested);
  if (sitReserved) return Refuse("자리이동 중 머니 추가 불가.");

  // Until the answer arrives the limits are all 0, so the amount is 0 and the button stays off.
  SendOn(index, WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0));
  // The last opening's limits no longer hold.
  ShowOffer(0, 0, 0);
  Panel().SetActive(true);
  open_ = true;
}

void AddChips::PressSlider() const {
  betText.SetText(MyInfo::GetMoneyString(Amount()));
  okButton.SetInteractable(Amount() != 0);
}

void AddChips::PressOK() {
  if (Amount() == 0) return;
  // The flag is shared by all instances, so it is checked again here and not only at the opening.
  if (enableWork) return Alert(kAlreadyRequested);

  SendOn(index_, WRITE_PT_USER_ADD_ROOM_MONEY(Amount()));
  enableWork = true;
  PressClose();
  Alert(InLanguage("머니 추가를 신청했습니다.\n바이인 최대 금액 까지만 추가됩니다.",
                   "Мөнгө нэмэх хүсэлт гаргалаа.\nӨгөгдсөн дүнд хүртэл нэмэх боломжтой!"));
}

void AddChips::PressClose() {
  Panel().SetActive(false);
  open_ = false;
}

void AddChips::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  // Packets of other tables must not change this window's offer.
  if (packetIndex != index_) return;
  if (packet.Id() == PT_DB_USER_READ_MONEY && open_) {
    const auto answer = READ_PT_DB_USER_READ_MONEY(packet);
    Offer(answer.money, answer.save);
  } else if (packet.Id() == PT_GAME_RESET) {
    PressClose();
    enableWork = sitReserved = false;
  }
}

void AddChips::Update() {
  if (!open_) return;
  if (Input::Wheel() != 0) {
    // One notch moves by a big blind and then cuts to a multiple: with 200, going up from 1300
    // gives 1400, going down gives 1000.
    MoveSlider(CutToMultiple(Value() + std::copysign(BigBlind(), Input::Wheel()), BigBlind()));
  }
  // Run on each frame so that the text and the button follow a drag.
  PressSlider();
}

double AddChips::BigBlind() const { return 2.0 * SlotOf(index_).sBlind; }

// Whole big blinds, except at either limit.
double AddChips::Amount() const {
  const double amount = std::trunc(Value());
  // With limits 400 and 1950 and a big blind of 200, 1900 becomes 1800, but 1950 stays, so the
  // user can reach the full limit.
  return amount >= Highest() ? amount : std::max(CutToMultiple(amount, BigBlind()), Lowest());
}

void AddChips::Refuse(const QString& reason) {
  Alert(reason);
  PressClose();
}

void AddChips::Offer(double money, double stack) {
  const GameSlot& table = SlotOf(index_);
  if (money < 0 || money < table.minValue) return Refuse("보유 머니가 최소 바이인 금액보다 낮습니다.");

  // The room left below the maximum: with a maximum of 10000, a stack of 3250 and a small blind of
  // 100, 6750 is cut to 6700. The user's own money may lower it further.
  const double highest = std::min(std::trunc(money), CutToMultiple(table.maxValue - stack, table.sBlind));
  if (highest <= 0) return Refuse("보유 머니가 최대 바이인 금액보다 높습니다.");
  // When there is less room than the minimum buy-in, the lower limit drops to 0; otherwise it
  // would lie above the upper one.
  ShowOffer(money, highest < table.minValue ? 0 : table.minValue, highest);
}

void AddChips::ShowOffer(double money, double lowest, double highest) const {
  moneyText.SetText(MyInfo::GetMoneyString(money));
  vText.value(0).SetText(MyInfo::GetMoneyString(lowest));
  vText.value(1).SetText(MyInfo::GetMoneyString(highest));
  sliderCtrl.Set("from", lowest);
  sliderCtrl.Set("to", highest);
  // Comes after both limits, so that the value is set within the new range.
  MoveSlider(lowest);
}

void AddChips::MoveSlider(double value) const {
  sliderCtrl.Set("value", value);
  PressSlider();
}
