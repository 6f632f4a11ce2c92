// MainMenu: the server's messages, and the end of a tournament.
#include "holdem/menu/main_menu.h"
#include "holdem/tournament/codes.h"
#include "holdem/tournament/ln_blind_up.h"
#include "link/channels.h"
#include "link/game_log.h"
#include "protocol/messages.h"
#include "shell/language/in_language.h"
#include "shell/packs/resource_pack.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"

namespace {

// What a leave order's slot may hold besides a seat.
constexpr int kEverybodyLeaves = -10;

// What a rebuy offer's slot holds when there is nothing to offer.
constexpr int kOutInTheMoney = -2;
// Ends the tournament as kOutInTheMoney does, but with the losing banner and sound.
constexpr int kOut = -1;

}  // namespace

// Takes only the packets of this table's channel, and only between Create and GameReset. An
// exception thrown while one is read ends in the game log, so a malformed packet costs that
// message and not the caller.
void MainMenu::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!open_ || packetIndex != index_) return;
  try {
    Read(packet);
  } catch (const std::exception& failure) {
    GameLog::WriteLog(failure.what());
  }
}

void MainMenu::Read(const Packet& packet) {
  switch (packet.Id()) {
    case PT_ROOMS_HOLD_ANS:
      return ShowExitHold(READ_PT_ROOMS_HOLD_ANS(packet).hold);
    case PT_EXIT_PLAYER_NOTIFY: {
      const auto notice = READ_PT_EXIT_PLAYER_NOTIFY(packet);
      if (BasePlayer* seat = SeatOf(notice.slot)) seat->SetExitMark(notice.exit != 0);
      return;
    }
    case PT_EXIT_PLAYER_RESULT:
      return ReadLeaveOrder(READ_PT_EXIT_PLAYER_RESULT(packet).slot);
    case PT_HM_GAME_AWAY: {
      const auto away = READ_PT_HM_GAME_AWAY(packet);
      if (BasePlayer* seat = SeatOf(away.slot)) seat->SetSitAway(away.on == 1);
      return;
    }
    case PT_HM_TOUR_MSG_INFO: {
      const auto note = READ_PT_HM_TOUR_MSG_INFO(packet);
      return ReadTournamentNote(note.type, note.str);
    }
    case PT_HM_TOUR_REBUYIN_REQ:
      if (gameSlot_->tournaMent) ReadRebuyOffer(READ_PT_HM_TOUR_REBUYIN_REQ(packet).slot);
      return;
    default:
      return;
  }
}

// Turns the server's seat number into the view at its screen position. The result is null for a
// slot outside 0 to sitCount - 1, for a position beyond the list and for a view already destroyed,
// so callers test it.
BasePlayer* MainMenu::SeatOf(int slot) const {
  if (slot < 0 || slot >= gameSlot_->sitCount) return nullptr;
  return playerCtrl_.value(gameSlot_->GetRealSlot(slot));
}

// Any value other than 0 and 1 leaves the label as it is.
void MainMenu::ShowExitHold(int hold) const {
  if (hold == 1) SetLabel("ButtonExit", InLanguage("나가기 취소", "цуцлах"));
  if (hold == 0) SetLabel("ButtonExit", InLanguage("나가기", "Exit"));
}

void MainMenu::ReadLeaveOrder(int slot) {
  Log::Info(QString("PT_EXIT_PLAYER_RESULT:%1").arg(slot));
  // At a tournament the order never reaches roomOutCallBack: a manager goes to the monitor scene,
  // and for anyone else it has no effect, since players leave through LeaveTournament.
  if (gameSlot_->tournaMent) {
    if (gameSlot_->tournaMgr) SceneMgr::Instance()->ChangeScene(kMonitorScene, false);
    return;
  }
  // With the user in slot 3, orders for 3 and for -10 leave the room, and so does any number from
  // kObserverSlot up; an order for another seat is ignored.
  const bool meansUser = slot == kEverybodyLeaves || slot >= kObserverSlot || slot == gameSlot_->slot;
  if (meansUser && roomOutCallBack) roomOutCallBack();
}

void MainMenu::ReadTournamentNote(int type, const QString& text) {
  // Replaces the bare "S&G" that ShowRoom wrote.
  if (type == kRoomLineNote && gameSlot_->sitAndGo == 1) At("RoomInfo/Text").SetText("S&G " + text);
  if (type == kEliminatedNote) StartRoutine(TournaExitStep());
}

// The slot field of the message serves as a code: -2 is out with a prize, -1 is out, and any other
// value offers a rebuy as long as the user has one left.
void MainMenu::ReadRebuyOffer(int code) {
  SendMain(WRITE_PT_WRITE_GAME_LOG(QString("PT_HM_TOUR_REBUYIN_REQ:%1").arg(code)));
  if (code == kOutInTheMoney) {
    StartRoutine(TournaSemiWinnerStep());
  } else if (code == kOut || gameSlot_->reBuyInCounter >= HmTourReBuyin::kMostRebuys) {
    // The client keeps the limit too: once reBuyInCounter reaches kMostRebuys, even a real offer
    // ends the tournament for the user.
    StartRoutine(TournaExitStep());
  } else {
    gameSlot_->reBuyInEnable = true;
    if (blindUp_) blindUp_->GetRebuyin()->WindowOpen();
  }
}

Routine MainMenu::TournaExitStep() {
  if (blindUp_) blindUp_->TournaLoseOpen();
  co_await LeaveTournament("wawawa");
}

Routine MainMenu::TournaSemiWinnerStep() {
  if (blindUp_) blindUp_->TournaSemiWinnerOpen();
  co_await LeaveTournament("tournaend");
}

// The common end of both exits, run after the caller has opened its banner. The wait gives the
// banner its time on screen; only then is the server told of the leaving and the table left, in
// that order, while gameSlot_ still names the seat.
Routine MainMenu::LeaveTournament(QString sound) {
  if (auto* ranking = HmTourRealTimeRanking::Instance()) ranking->CloseTournaInfo();
  // A pack without this sound skips it, and the exit goes on.
  if (!Pack("Sounds").GetBySound(sound).isEmpty()) PlaySound(sound);
  co_await Wait(LnBlindUp::kEndBannerSeconds);
  SendOn(index_, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot_->slot, true));
  LeaveHoldemTable();
}
