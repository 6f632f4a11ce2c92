/*
 * Fills the rows with room records, shows those that fit the chosen tab, places rooms with players
 * first, and starts the entry into a pressed room. A locked room goes through the password window
 * and returns by EnterBuyinPrcess; both ways meet in Enter, which copies the room into the
 * channel's GameSlot and hands over to PressGoBuyIn. Changing the tab asks the server for nothing,
 * as the boards keep their records.
 */
#include "lobby/rooms/window_holdem.h"

#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/self_care.h"

namespace {

constexpr int kGuestDegree = 8;

}  // namespace

void WindowHoldem::SetUp() {
  if (!tabButton) return;
  // Tab 0 is All, the starting value of holdemSelectType, so the tab and the filter agree from the
  // beginning.
  tabButton->SetSelect(0, false);
  tabButton->pressCallBack = [this](int tab) { SelectTab(tab); };
}

bool WindowHoldem::IsListed(const RoomBoard& board) const {
  // Apart from All, the enum's values are compared with the record's game type and must keep its
  // numbering.
  const bool wanted =
      holdemSelectType == HoldemSelectType::All || board.GetGameType() == static_cast<int>(holdemSelectType);
  return board.IsActive() && wanted;
}

void WindowHoldem::SetRecord(int row, const QString& record) {
  RoomBoard& board = *Board(row);
  board.SetRoomData(row, record);
  board.pressEnterToBuyin = [this](int pressed) { PressEnterToBuyin(pressed); };
  // SetRoomData has shown the row if its room is live; this narrows that to the chosen tab.
  Row(row).SetActive(IsListed(board));
}

int WindowHoldem::PlaceOccupiedRooms() const {
  QList<Standing> occupied;
  for (int row = 0; const RoomBoard* board = Board(row); ++row) {
    // Live rooms that the tab hides are placed too, so their order holds when another tab shows
    // them.
    if (board->IsActive() && board->GetUserCounter() > 0)
      occupied.append({row, board->GetBuyInMin(), board->GetUserCounter()});
  }
  return PlaceFirst(occupied);
}

void WindowHoldem::OrderRows() {
  int place = PlaceOccupiedRooms();
  for (int row = 0; const RoomBoard* board = Board(row); ++row) {
    // Empty rooms follow in row order: after 3 occupied rooms, numbered 0 to 2, the first empty
    // one gets place 3.
    if (board->IsActive() && board->GetUserCounter() <= 0) Row(row).SetSiblingIndex(place++);
  }
}

void WindowHoldem::SelectTab(int tab) {
  using enum HoldemSelectType;
  // The tab's position is not the enum's value: tab 1 is Holdem, whose value is 0. A tab outside
  // the list keeps the present choice.
  holdemSelectType = QList{All, Holdem, Omaha, ShortDeck}.value(tab, holdemSelectType);
  for (int row = 0; const RoomBoard* board = Board(row); ++row) Row(row).SetActive(IsListed(*board));
  PlaceOccupiedRooms();
  NoteEmptiness();
}

void WindowHoldem::PressEnterToBuyin(int roomidx) {
  RoomBoard* const board = Board(roomidx);
  if (!board) return;
  if (!board->IsActive()) {
    press = false;
    return;
  }
  // A second press during an entry would overwrite the slot and selectRoomNum while the first
  // room's check is still out.
  if (press) return;

  const int roomNumber = kRoomStart + roomidx;
  if (!board->GetPassWord().isEmpty()) {
    // The user is told before typing the password; the buy-in's way decides again.
    if (!LimitsAdmitPlay()) return;
    // The callback is in place before the window opens, and brings the same board and number back
    // once the password is typed.
    passwordWindow->passDoneCallBack = std::bind_front(&WindowHoldem::EnterBuyinPrcess, this);
    return passwordWindow->WindowOpen(board, roomNumber);
  }
  if (MyInfo::Instance()->degree == kGuestDegree)
    return Alert("일반테이블 이용은 회원가입 후 이용 가능합니다.");
  Enter(*board, roomNumber, false);
}

void WindowHoldem::EnterBuyinPrcess(const RoomBoard& rinfo, int rnum) {
  // Handed over before the entry goes on, since the buy-in window sends it with the join.
  buyin->roomPassword = passwordWindow->password.Text();
  Enter(rinfo, rnum, true);
}

void WindowHoldem::Enter(const RoomBoard& board, int roomNumber, bool locked) {
  // Set before PressGoBuyIn, which clears it on a refusal; set afterwards, it would block each
  // later press.
  press = true;
  selectRoomNum = roomNumber;

  // PressGoBuyIn weighs the money against minValue, and the buy-in window later reads limits,
  // blinds, speed and kind from here, so the slot has to be complete before the call at the end.
  GameSlot& slot = Slot();
  slot.sitCount = board.GetSitCounter();
  slot.minValue = board.GetBuyInMin();
  slot.maxValue = board.GetBuyInMax();
  slot.sBlind = board.GetBlind();
  slot.enti = board.GetEnti();
  slot.roomNum = roomNumber;
  slot.gameSpeed = board.GetGameSpeed();
  slot.passwordRoom = locked;
  slot.holdemType = static_cast<HoldemType>(board.GetGameType());
  MyInfo::Instance()->roomName = board.GetTitle();
  PressGoBuyIn();
}
