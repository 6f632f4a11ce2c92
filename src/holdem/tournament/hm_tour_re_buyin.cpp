/*
 * Offers a rebuy and carries the user's choice to the server. WindowOpen starts a count-down that
 * ends in PressOut, so waiting has the same effect as declining. PressGo hides the panel and sends
 * the request but leaves the count-down running until ReadAnswer stops it, so a server that stays
 * silent also leads to PressOut. A granted request goes on to GoOpen, which asks for the room
 * again; other answers show a message first and call PressOut two seconds later.
 */
#include "holdem/tournament/hm_tour_re_buyin.h"

#include "holdem/tournament/ln_blind_up.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"

namespace {

enum Request { kDecline = -1, kTake = 0 };
enum Answer { kTooLate = -2, kTooPoor = -1, kGranted = 1 };

constexpr int kSecondsToDecide = 10;
constexpr double kRefusalSeconds = 2;

QString RefusalText(int answer) {
  if (answer == kTooLate) return "리바인 마감시간이 지났습니다.";
  if (answer == kTooPoor) return "보유금이 부족하여 리바인 할 수 없습니다.";
  return "리바인 신청할 수 없습니다.";
}

}  // namespace

void HmTourReBuyin::WindowOpen() {
  Panel().SetActive(true);
  panelRoot.SetActive(true);
  SlotOf(index_).reBuyInEnable = false;
  ++SlotOf(index_).reBuyInCounter;
  press_ = false;
  // A count-down left from an earlier opening would write to the same text and could call PressOut
  // in the middle of this one.
  timeCoro_.Stop();
  timeCoro_ = StartRoutine(TimeCheck());
  SendMain(WRITE_PT_WRITE_GAME_LOG("Rebuin WindowOpen:"));
}

void HmTourReBuyin::PressGo() {
  // Further presses send nothing until WindowOpen clears press_ again.
  if (std::exchange(press_, true)) return;
  Panel().SetActive(false);
  SendOn(index_, WRITE_PT_HM_TOUR_REBUYIN_REQ(kTake, "", 0));
  Log::Info("Rebuyin_REQ:0");
}

void HmTourReBuyin::PressOut() {
  timeCoro_.Stop();
  Panel().SetActive(false);
  SlotOf(index_).tournaMent = false;
  SendOn(index_, WRITE_PT_HM_TOUR_REBUYIN_REQ(kDecline, QString::number(SlotOf(index_).roomNum), 0));
  LeaveHoldemTable();
}

void HmTourReBuyin::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (packetIndex != index_) return;
  // The verdict arrives in the field `slot`, as one of the Answer codes.
  if (packet.Id() == PT_HM_TOUR_REBUYIN_ANS) ReadAnswer(READ_PT_HM_TOUR_REBUYIN_ANS(packet).slot);
  if (packet.Id() == PT_HM_TOUR_REBUYIN_REQ) SlotOf(index_).reBuyInEnable = true;
}

void HmTourReBuyin::Update() {
  if (!Panel().IsActive()) return;
  remainCounter.SetText(TranslateLabel("남은횟수 %1회").arg(kMostRebuys - SlotOf(index_).reBuyInCounter));
}

void HmTourReBuyin::ReadAnswer(int answer) {
  timeCoro_.Stop();
  if (answer == kGranted) return GoOpen();
  Alert(RefusalText(answer));
  After(kRefusalSeconds, [this] { PressOut(); });
}

void HmTourReBuyin::GoOpen() {
  Panel().SetActive(false);
  SlotOf(index_).tournaMent = true;
  SendOn(index_, WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0));
}

Routine HmTourReBuyin::TimeCheck() {
  // Zero is shown for a second too, so the loop waits eleven times and PressOut follows about
  // eleven seconds after the opening.
  for (int seconds = kSecondsToDecide; seconds >= 0; --seconds) {
    panelRoot["Text/TextTime"].SetText(TranslateLabel("%1초").arg(seconds));
    co_await Wait(1);
  }
  PressOut();
}
