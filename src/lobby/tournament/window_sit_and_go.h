#pragma once

#include "lobby/main/window_base.h"
#include "shell/widgets/row_pool.h"

// The list of sit-and-go games: one-table tournaments that start once their seats are filled.
class WindowSitAndGo : public ListWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, itemPref)
  OBJECT_FIELD(root)

  using ListWindow::WindowOpen;
  void WindowOpen(int channel) override;
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  // Asks the user before joining the game of that row.
  void PressRoomIn(const SceneObject& row);

 private:
  static constexpr int kRows = 10;

  void TakeList(const QString& data);
  void FillRow(int number, const QString& record);
  void OrderRows() const;
  void Join(int number) const;
  void TakeJoinResult(int result) const;

  RowPool roomObjs_;
  std::array<int, kRows> sitCount_{};
};
