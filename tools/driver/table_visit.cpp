/*
 * Drives the client to a cash table by filling its main GameSlot directly and sending the join
 * itself, then goes on frame by frame. Enter comes first, TakeSeat then waits on the `ready` flag
 * that Enter cleared, and PlayFrame is called repeatedly to play the hands.
 */
#include "driver/table_visit.h"

#include "driver/driver.h"
#include "holdem/table/game_ctrl.h"
#include "link/channels.h"
#include "server/cash_rooms.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace TableVisit {
namespace {

constexpr int kOnlookerSlot = 10;
constexpr double kArrivalSeconds = 1.2;
constexpr double kLongestHandSeconds = 300;

}  // namespace

void OpenScene(Driver& driver) {
  SceneMgr::Instance()->ChooseTable(MainSlot().holdemType);
  SceneMgr::Instance()->ChangeScene(kTableScene, false);
  driver.Step(kArrivalSeconds);
}

void Enter(Driver& driver, int room) {
  // Find looks in the poker list by default, so the number of a matgo room is not found here
  // unless a poker room has it too.
  const server::CashRoom* const found = driver.Server().Get<server::CashRooms>().Find(room);
  if (!found) throw DriverError("There is no such room");
  const server::RoomTerms& terms = found->Terms();

  GameSlot& table = MainSlot();
  table.roomNum = room;
  table.holdemType = static_cast<HoldemType>(terms.game);
  table.sitCount = terms.seats;
  table.gameSpeed = terms.speed;
  table.sBlind = static_cast<int>(terms.small_blind);
  table.enti = static_cast<int>(terms.ante);
  table.minValue = static_cast<int>(terms.min_buy_in);
  table.maxValue = table.enterMoney = static_cast<int>(terms.max_buy_in);
  table.slot = GameSlot::kNotSeated;
  table.preSlot = kOnlookerSlot;
  // TakeSeat waits for this flag, and a true left from an earlier table would end its wait at
  // once.
  table.ready = false;
  MyInfo::Instance()->roomName = terms.title;

  SendMain(WRITE_PT_REQ_ROOM_JOIN(0, room, 0, "", table.enterMoney));
  driver.StepFrame();
  OpenScene(driver);
}

void TakeSeat(Driver& driver) {
  const QList<PlayerCtrl*> seats = FindComponents<PlayerCtrl>();
  const auto free =
      std::ranges::find_if(seats, [](const PlayerCtrl* seat) { return seat->GetUserName().isEmpty(); });
  if (free == seats.end()) throw DriverError("No seat is free");
  driver.Click((*free)->reserveButton);

  // The limit is in seconds of Clock, which is read again before each frame.
  const double latest = Clock::Now() + kLongestHandSeconds;
  while (!MainSlot().ready) {
    if (Clock::Now() > latest) throw DriverError("The user was never dealt in");
    driver.StepFrame();
  }
}

bool PlayFrame(Driver& driver) {
  driver.StepFrame();
  const BettingPanel* const panel = FindComponent<BettingPanel>();
  // The frame has already run by now, so a caller that loops on false still moves the game on.
  if (!panel || !panel->action) return false;
  const BettingElement& controls = *panel->bettingElement;
  driver.Click(controls.checkButton.IsActive() ? controls.checkButton : controls.callButton);
  return true;
}

}  // namespace TableVisit
