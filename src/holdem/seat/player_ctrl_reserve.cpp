// PlayerCtrl: asking for the seat, and showing who has asked for it.
#include "holdem/menu/add_chips.h"
#include "holdem/seat/ln_away.h"
#include "holdem/seat/player_ctrl.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/web/www_located.h"

namespace {

// Lets the user ask for a seat and shows the answer on it. PressSitReserved checks whether a move
// is possible and sends the request; SitReserved then shows a name or a closed seat, and
// ResetSitReserved makes the seat free to ask for again.
constexpr double kRequestPauseSeconds = 2;
// The server's name for a seat that nobody may ask for.
constexpr auto kClosedSeat = "-not-";

}  // namespace

void PlayerCtrl::SitReserved(const QString& name) {
  const bool closed = name == kClosedSeat;
  reservedRoot.Child(0).SetActive(closed);
  reservedRoot.Child(1).SetActive(!closed);
  // Neither a closed seat nor a reserved one can be asked for; ResetSitReserved turns the button
  // on again.
  reserveButton.SetInteractable(false);
  if (closed) return reserveButton["x"].SetActive(true);

  reservedID = name;
  reservedText.SetText(name + (WWWLocated::LanguageToIndex() == 0 ? " 예약" : " REV."));
}

void PlayerCtrl::ResetSitReserved() {
  reservedRoot.SetActive(true);
  // A seat that takes part in the hand keeps its reservation and merely gets its sign back.
  if (ready) return;
  reservedID.clear();
  reservedText.SetText({});
  reservedRoot.Child(0).SetActive(true);
  reservedRoot.Child(1).SetActive(false);
  reserveButton.SetInteractable(true);
  reserveButton["x"].SetActive(false);
}

void PlayerCtrl::SitVisible(bool v) const {
  // Hiding works for every seat, but the button is shown just where nobody sits.
  if (!v || GetUserName().isEmpty()) reserveButton.SetActive(v);
}

void PlayerCtrl::OffReservedButton() const {
  for (const SceneObject& part : reservedRoot.Children()) part.SetActive(false);
}

void PlayerCtrl::PressSitReserved() {
  if (LnAway::ON) return Alert("자리비움 중에는 이동 할 수 없습니다.");
  if (AddChips::IsIng()) return Alert("머니추가 중에는 자리이동 불가.");
  if (!loadDone || Clock::Now() < sittingUntil_ || gameSlot->tournaMent) return;

  // A user without a seat at the table has a preSlot of 0 or more. Display positions are turned
  // into server seats for a seated user; otherwise the index is sent as it is.
  const bool seated = gameSlot->preSlot < 0;
  if (seated && (!gameSlot->ready || gameSlot->slot >= gameSlot->sitCount)) return;
  const int ownSeat = seated ? gameSlot->slot : gameSlot->preSlot;
  const int wantedSeat = seated ? gameSlot->GetConvertSlot(index) : index;
  if (wantedSeat >= gameSlot->sitCount) return;

  // If sending fails, nothing is marked and the user can press again at once. After a success,
  // presses are ignored for kRequestPauseSeconds.
  if (!SendOn(packetIndex, WRITE_PT_HM_REQ_SIT_RESERVE(ownSeat, wantedSeat))) return;
  AddChips::SetReserved();
  sittingUntil_ = Clock::Now() + kRequestPauseSeconds;
  Log::Info(
      QString("PressSitReserved 내슬롯:%1 자리번호:%2 인덱스:%3").arg(ownSeat).arg(wantedSeat).arg(index));
}
