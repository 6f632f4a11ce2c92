#pragma once

#include "lobby/main/window_base.h"
#include "lobby/rooms/window_buyin.h"
#include "shell/state/enums.h"
#include "shell/widgets/row_pool.h"

// What the hold'em and the Matgo list share: the rows, the request for their records, and the way from a
// chosen room to the buy-in window.
class RoomListWindow : public ListWindow {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  static constexpr int kRows = 80;
  // The room number of row 0.
  static constexpr int kRoomStart = 200;

  POINTER_FIELD(QQmlComponent, itemPref)
  OBJECT_FIELD(root)
  POINTER_FIELD(WindowBuyin, buyin)
  // The list has arrived and shows no room.
  LIVE_FIELD(bool, empty)

  // An entry is under way.
  bool press = false;
  int selectRoomNum = 0;

  using ListWindow::WindowOpen;
  void WindowOpen(int channel) override;
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  // Asks whether the user may join the chosen room, unless they cannot afford it.
  Q_INVOKABLE void PressGoBuyIn();

 protected:
  // What decides the place of a room that has players.
  struct Standing {
    int row;
    int stakes;
    int players;
  };

  virtual HoldemType ListedGame() const = 0;
  // Rewrites a row, which is hidden at the time.
  virtual void SetRecord(int row, const QString& record) = 0;
  virtual void OrderRows() = 0;
  virtual void OnMoneyRead() {}

  GameSlot& Slot() const;
  SceneObject Row(int row) const { return rows_.Rows().value(row); }
  // Puts these rooms at the top, by stakes and then by players, highest first. Gives the next free place.
  int PlaceFirst(QList<Standing> rooms) const;
  void NoteEmptiness();

 private:
  void TakeList(const QString& data);
  void TakeCheck(int result);

  RowPool rows_;
};
