#pragma once

#include "lobby/rooms/room_list_window.h"
#include "lobby/rooms/window_room_password.h"
#include "shell/widgets/tab_button.h"

// The list of hold'em, Omaha and short-deck rooms. Its rows carry a RoomBoard.
class WindowHoldem : public RoomListWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class HoldemSelectType { Holdem = 0, Omaha = 1, ShortDeck = 2, All = 5 };

  POINTER_FIELD(TabButton, tabButton)
  POINTER_FIELD(WindowRoomPassword, passwordWindow)
  // Makes the scene use the look of point-rated rooms.
  LIVE_FIELD(bool, pointRated)

  HoldemSelectType holdemSelectType = HoldemSelectType::All;

  Q_INVOKABLE void PressEnterToBuyin(int roomidx);
  // Goes on into a locked room once its password has been typed.
  void EnterBuyinPrcess(const RoomBoard& rinfo, int rnum);

 protected:
  void SetUp() override;
  HoldemType ListedGame() const override { return HoldemType::Normal; }
  void SetRecord(int row, const QString& record) override;
  void OrderRows() override;

 private:
  RoomBoard* Board(int row) const { return Row(row).GetComponent<RoomBoard>(); }
  bool IsListed(const RoomBoard& board) const;
  int PlaceOccupiedRooms() const;
  void SelectTab(int tab);
  void Enter(const RoomBoard& board, int roomNumber, bool locked);
};
