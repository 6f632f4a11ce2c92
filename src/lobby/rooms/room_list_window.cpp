/*
 * Leads the user from a list of rooms to the buy-in window. WindowOpen resets the channel's
 * GameSlot and asks for the rooms, and each list that arrives refills the same rows, which the
 * subclass writes and orders. A chosen room passes through PressGoBuyIn and the join check to
 * TakeCheck. A refusal on that way clears press, so that another room can be chosen.
 */
#include "lobby/rooms/room_list_window.h"

#include "link/channels.h"
#include "lobby/rooms/join_check.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_slot.h"
#include "shell/state/self_care.h"

GameSlot& RoomListWindow::Slot() const { return SlotOf(index); }

void RoomListWindow::WindowOpen(int channel) {
  ListWindow::WindowOpen(channel);
  GameSlot& slot = Slot();
  slot.ready = false;
  slot.slot = slot.preSlot = GameSlot::kNotSeated;
  press = false;

  // The rows are made at the first opening only and start hidden until a list fills them.
  if (rows_.Rows().isEmpty())
    rows_.Show(itemPref, root, kRows, [](const SceneObject& row, int) { row.SetActive(false); });
  SendOn(index, WRITE_PT_ROOM_INFO_REQ(static_cast<short>(ListedGame())));
}

void RoomListWindow::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!Hears(packetIndex)) return;
  switch (packet.Id()) {
    case PT_ROOM_INFO_ANS4:
      return TakeList(READ_PT_ROOM_INFO_ANS4(packet).data);
    case PT_PRE_ROOM_JOIN_CHECK_RESULT:
      return TakeCheck(READ_PT_PRE_ROOM_JOIN_CHECK_RESULT(packet).result);
    case PT_DB_USER_READ_MONEY:
      Slot().money = READ_PT_DB_USER_READ_MONEY(packet).money;
      return OnMoneyRead();
    default:
      return;
  }
}

void RoomListWindow::TakeList(const QString& data) {
  // Hiding comes first, so rows without a record in the new list stay hidden.
  rows_.HideAll();
  const QStringList records = data.split('^');
  for (int row = 0; row < kRows; ++row) {
    // A piece without a comma, such as the empty one after a closing "^", is no record. Its row is
    // left out, not closed up, because the row's index gives the room number.
    if (records.value(row).contains(',')) SetRecord(row, records[row]);
  }
  OrderRows();
  NoteEmptiness();
}

int RoomListWindow::PlaceFirst(QList<Standing> rooms) const {
  // Stakes 200 with 1 player come before stakes 100 with 5, and equal rooms keep their row order.
  std::ranges::stable_sort(rooms, std::greater(),
                           [](const Standing& room) { return std::pair(room.stakes, room.players); });
  int place = 0;
  for (const Standing& room : rooms) Row(room.row).SetSiblingIndex(place++);
  return place;
}

void RoomListWindow::NoteEmptiness() {
  set_empty(std::ranges::none_of(rows_.Rows(), &SceneObject::IsActive));
}

void RoomListWindow::PressGoBuyIn() {
  GameSlot& slot = Slot();
  if (!LimitsAdmitPlay()) {
    press = false;
    return;
  }
  // The chosen room's minimum must already be in the slot, which is why WindowHoldem fills it
  // before calling this.
  if (slot.money < slot.minValue) {
    press = false;
    return Alert("금액 부족으로 입장할 수 없습니다.");
  }
  // The buy-in window takes the room from here when its own OK is pressed.
  slot.directRoomNum = selectRoomNum;
  JoinCheck::Send(index, selectRoomNum);
}

void RoomListWindow::TakeCheck(int result) {
  if (result != JoinCheck::kAllowed) {
    press = false;
    return Alert(JoinCheck::RefusalText(result, "이미 바이인 중입니다."));
  }
  buyin->WindowOpen(index);
  WindowClose();
}
