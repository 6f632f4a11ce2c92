/*
 * Runs a break's count-down and its window as two separate steps. The begin flag starts the
 * count-down with the panel hidden, and WindowOpen shows the panel later, provided startTime_ is
 * still set. The end flag writes a notice and, two seconds after it, End hides the panel, stops
 * the repeat and clears startTime_ for the next break.
 */
#include "holdem/tournament/hm_tour_break_time.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/state/game_slot.h"

namespace {

enum BreakFlag { kBegins = 0, kEnds = 1, kWithoutTime = 2 };

constexpr int kBreakSeconds = 4 * 60 + 59;
constexpr double kRestartNoticeSeconds = 2;
constexpr char kCountDown[] = "SubTime";

QString TwoDigits(int number) { return QString::number(number).rightJustified(2, '0'); }

}  // namespace

void HmTourBreakTime::WindowOpen() {
  if (!startTime_) return;
  reStartText.SetText("BREAK TIME");
  dotText.SetText(":");
  Show(true);
}

// The count drops before it is written, so 125 seconds left become 124 and show as 02 and 04. At
// zero the texts stay at 00 while the repeat ticks on until End cancels it.
void HmTourBreakTime::SubTime() {
  if (secondsLeft_ == 0) return;
  --secondsLeft_;
  minText.SetText(TwoDigits(secondsLeft_ / 60));
  secText.SetText(TwoDigits(secondsLeft_ % 60));
}

void HmTourBreakTime::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (packet.Id() != PT_HM_TOUR_BREAK_TIME || packetIndex != index_ || !MainSlot().tournaMent) return;
  switch (READ_PT_HM_TOUR_BREAK_TIME(packet).flag) {
    case kBegins:
      return Begin();
    case kEnds:
      reStartText.SetText(TranslateLabel("게임이 시작 됩니다."));
      After(kRestartNoticeSeconds, [this] { End(); });
      return;
    case kWithoutTime:
      return Show(false);
    default:
      return;
  }
}

void HmTourBreakTime::Begin() {
  // A second begin flag during a break changes nothing: the count keeps its value and no second
  // repeat is started.
  if (std::exchange(startTime_, true)) return;
  secondsLeft_ = kBreakSeconds;
  Repeat(kCountDown, 0, 1, [this] { SubTime(); });
  Panel().SetActive(false);
}

void HmTourBreakTime::End() {
  Panel().SetActive(false);
  CancelRepeat(kCountDown);
  startTime_ = false;
}

void HmTourBreakTime::Show(bool withTime) const {
  for (const SceneObject& text : {minText, dotText, secText}) text.SetActive(withTime);
  Panel().SetActive(true);
}
