#pragma once

#include "lobby/rooms/room_list_window.h"
#include "shell/widgets/scroll_item_set.h"

// The list of Matgo rooms. Its rows carry a ScrollItemSetPack.
class WindowMatgo : public RoomListWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(windowBackPanel)

  using RoomListWindow::WindowOpen;
  void WindowOpen(int channel) override;
  void WindowClose() override;
  // A locked room cannot be entered from this list.
  void PressEnterToBuyin(const SceneObject& rowObject);

 protected:
  HoldemType ListedGame() const override { return HoldemType::Matgo; }
  void SetRecord(int row, const QString& record) override;
  void OrderRows() override;
  void OnMoneyRead() override;

 private:
  ScrollItemSetPack* Items(int row) const { return Row(row).GetComponent<ScrollItemSetPack>(); }

  // An entry waits for the user's current money.
  bool ime_ = false;
};
