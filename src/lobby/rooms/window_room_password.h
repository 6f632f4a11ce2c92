#pragma once

#include "lobby/rooms/room_board.h"

// Asks for a locked room's password. Only the server knows whether it is right.
class WindowRoomPassword : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PassDoneCallBack = std::function<void(const RoomBoard& row, int roomNumber)>;

  // Holds the typed text until `passDoneCallBack` has run.
  OBJECT_FIELD(password)
  PassDoneCallBack passDoneCallBack;

  void WindowOpen(RoomBoard* row, int roomNumber);
  Q_INVOKABLE void PressOK();
  Q_INVOKABLE void WindowClose();

 private:
  QPointer<RoomBoard> roomBoard_;
  int roomNum_ = 0;
};
