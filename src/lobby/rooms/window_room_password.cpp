/*
 * Carries a row and its room number from opening to the callback, which is skipped if the row has
 * been destroyed in the meantime.
 */
#include "lobby/rooms/window_room_password.h"

void WindowRoomPassword::WindowOpen(RoomBoard* row, int roomNumber) {
  roomBoard_ = row;
  roomNum_ = roomNumber;
  Object().Child(0).SetActive(true);
  password.Focus();
}

void WindowRoomPassword::PressOK() {
  if (roomBoard_ && passDoneCallBack) passDoneCallBack(*roomBoard_, roomNum_);
  WindowClose();
}

void WindowRoomPassword::WindowClose() {
  Object().Child(0).SetActive(false);
  password.SetText({});
  roomBoard_.clear();
}
