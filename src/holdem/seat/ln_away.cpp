/*
 * Counts the hands a user sits out and reports the switch to the server. The toggle is the source
 * of truth, and ON is a copy shared by the whole program; IsAwayOut tells the caller when the
 * allowance is used up.
 */
#include "holdem/seat/ln_away.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/state/game_slot.h"

namespace {

constexpr int kHandsAllowedAway = 3;

}  // namespace

void LnAway::GameReset() {
  Object().SetText({});
  count = 0;
  ON = false;
}

// The text is written before the count rises, so three calls show 3, 2 and 1, after which
// IsAwayOut holds if the switch is still on.
void LnAway::AddCount() {
  UpdateUI();
  ++count;
}

void LnAway::UpdateUI() const {
  Object().SetText(
      TranslateLabel("{0}판후에 나갑니다.").replace("{0}", QString::number(kHandsAllowedAway - count)));
}

bool LnAway::IsAwayOut() const { return count >= kHandsAllowedAway && IsSwitchedOn(); }

void LnAway::OnValueChanged() {
  // Coming back clears the count, so the next absence starts with the full allowance.
  if (!IsSwitchedOn()) GameReset();
  ON = IsSwitchedOn();

  const GameSlot& table = SlotOf(index);
  // A tournament gets its own message in addition to the general one below.
  if (table.tournaMent) SendOn(index, WRITE_PT_HM_TOUR_USER_ABSENT(ON, static_cast<short>(table.holdemType)));
  SendOn(index, WRITE_PT_HM_GAME_AWAY(table.slot, ON));
}

void LnAway::OnAway() {
  awayToggle.Set("checked", true);
  ON = true;
}
