// DealerCtrl: what happens only at a tournament or a sit-and-go.
#include "holdem/betting/betting_panel.h"
#include "holdem/seat/ln_away.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/message_checks.h"
#include "holdem/tournament/ln_blind_up.h"
#include "link/channels.h"
#include "shell/language/in_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"

namespace {

// The flags of PT_HM_TOUR_ERROR, of which only the first is an error.
enum TableEvent { kEntryFailed = -1, kMoved = 1, kBlindsRose = 3, kWaiting = 4 };

}  // namespace

// The ends run on `blindUp`: the next hand's reset, which stops this component's routines, must not keep the
// user here.
bool DealerCtrl::ReadPacketTournament(const Packet& packet) {
  switch (packet.Id()) {
    case PT_HM_TOUR_ROOM_MOVE_FORCE: {
      const auto move = READ_PT_HM_TOUR_ROOM_MOVE_FORCE(packet);
      MoveRoom(move.roomindex, move.slot);
      break;
    }
    case PT_HM_TOUR_WINNER:
      blindUp->StartRoutine(StepTourWinner(READ_PT_HM_TOUR_WINNER(packet).reward));
      break;
    case PT_HM_TOUR_ERROR:
      ReadTableEvent(READ_PT_HM_TOUR_ERROR(packet).flag);
      break;
    case PT_HM_TOUR_WAIT_FINISHOPEN:
      ShowClosingTime(READ_PT_HM_TOUR_WAIT_FINISHOPEN(packet).data);
      break;
    case PT_HM_TOUR_UPDATE_BLIND:
      if (betCtrl) betCtrl->UpdateBlind(READ_PT_HM_TOUR_UPDATE_BLIND(packet).sb);
      break;
    case PT_HM_SITAGO_ELEMINATED:
      blindUp->StartRoutine(SitAndGoExitOut());
      break;
    case PT_HM_SITAGO_WINNER:
      blindUp->StartRoutine(StepSitAngGoWinner(READ_PT_HM_SITAGO_WINNER(packet).reward));
      break;
    default:
      return false;
  }
  return true;
}

// The scene stays; the new table's messages fill it again.
void DealerCtrl::MoveRoom(int roomindex, int slot) {
  // The new seat is checked before the old table is cleared.
  CheckedPosition(*gameSlot, slot);
  // The user is in no hand at the new table until a deal includes them, when PrepareSeats sets
  // this again.
  if (gameSlot->tournaMent) gameSlot->ready = false;
  for (PlayerCtrl* seat : playerCtrl) seat->DeletePlayer();
  GameReset(true);
  // The slot changes only after the reset, which therefore still runs with the old seat. The reply
  // then carries the new room and seat.
  gameSlot->slot = slot;
  gameSlot->roomNum = roomindex;
  SendOn(index, WRITE_PT_HM_TOUR_MOVE_ROOM_IN(roomindex, slot, 0));
}

// Sorts the flags into their actions. Each flag is logged first, and one without a case has no
// other effect.
void DealerCtrl::ReadTableEvent(int flag) {
  Log::Info(QString("********PT_HM_TOUR_ERROR:%1").arg(flag));
  switch (flag) {
    case kMoved:
      return JoinNewTable();
    case kBlindsRose:
      return blindUp->BlindUp();
    case kWaiting:
      return blindUp->TournaWaitOpen();
    case kEntryFailed:
      return Alert("네트웍 상태가 좋지않아 방 입장에 실패했습니다.", this, [] {});
    default:
      return;
  }
}

// Reports the arrival, clears the away state of the seats, and then asks for the table's contents.
// Unlike MoveRoom it leaves slot and roomNum alone.
void DealerCtrl::JoinNewTable() {
  SendOn(index, WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0));
  if (LnAway* away = MainSeat().GetAwayCtrl()) away->GameReset();
  for (PlayerCtrl* seat : playerCtrl) seat->SetSitAway(false);
  blindUp->BlindUp();
  SendOn(index, WRITE_PT_TABLE_READ_GAME(0));
  // This notice stays until the next accepted deal, when StartDeal closes it.
  blindUp->TournaWaitOpen();
}

void DealerCtrl::ShowClosingTime(const QString& dateAndTime) const {
  blindUp->TournaWaitFinishOpen();
  const QStringList pieces = dateAndTime.split(' ');
  // The text is a date and a time with a space between, and only the second piece is shown.
  // Without a space the notice is open but its text is not set.
  if (pieces.size() < 2) return;
  blindUp->TournaWaitFinishText(InLanguage("마감 시간은 %1입니다", "Дуусах цаг %1болно").arg(pieces[1]));
}

// Shows the prize, waits for the banner's time and then leaves the table as winner.
Routine DealerCtrl::StepTourWinner(double reward) {
  // The fixed format writes 1500000 in full, where the default format would give 1.5e+06.
  Log::Info("********PT_HM_TOUR_WINNER:" + QString::number(reward, 'f', 0));
  _3dRoot.Find("3DModel/Winner").SetActive(true);
  blindUp->GetRealTimeRanking()->CloseTournaInfo();
  blindUp->TournaWinnerOpen(LnBlindUp::PrizeText(reward));
  PlayFanfare();
  co_await Wait(LnBlindUp::kEndBannerSeconds);
  LeaveAsWinner();
}

Routine DealerCtrl::StepSitAngGoWinner(double reward) {
  PlayFanfare();
  // Waits for the banner's own routine to finish, so no separate pause is needed before leaving.
  co_await blindUp->SitAndGoWinnerOpen(reward);
  LeaveAsWinner();
}

// The way out for a player who is eliminated. It does not send the exit notice that LeaveAsWinner
// sends.
Routine DealerCtrl::SitAndGoExitOut() {
  SoundOutput2("tournaend");
  blindUp->SitAndGoLoserOpen();
  co_await Wait(LnBlindUp::kEndBannerSeconds);
  RoomOut();
}

void DealerCtrl::PlayFanfare() const {
  SoundOutput2("pangpare");
  SoundOutput2("tournaend");
}

void DealerCtrl::LeaveAsWinner() {
  // The notice goes out before RoomOut, while the user is still at the table.
  SendOn(index, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot->slot, true));
  RoomOut();
}
