#pragma once

#include "holdem/menu/add_chips.h"
#include "holdem/seat/base_player.h"
#include "link/web_socket_packet.h"

class CheckButton;
class GameSlot;
class LnBlindUp;

// The menu of a table, hold'em or Matgo: the room's title, sound, top-up and the reservation to leave. It
// also takes the server's word on leaving, the seats' exit and sit-away marks, and a tournament's end.
class MainMenu : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  using RoomOutCallBack = std::function<void()>;
  using TournaExitCallBack = std::function<void()>;

  POINTER_FIELD(AddChips, addChipRoot)
  // The buttons stand under "SubMenus".
  FIELD(bool, useSubMenus)
  // Leaves the room. The table sets it.
  RoomOutCallBack roomOutCallBack;
  // Held for the hold'em table; the menu never runs it.
  TournaExitCallBack tournaExitCallBack;

  // `playerctrl` is by screen position. `blindup` is null at a table without tournaments.
  void Create(int index, const QList<BasePlayer*>& playerctrl, LnBlindUp* blindup);
  // Stops taking messages until the next Create.
  Q_INVOKABLE void GameReset();

  // Reserves leaving, or takes the reservation back.
  Q_INVOKABLE void PressExit(bool on);
  Q_INVOKABLE void PressSound(bool on);
  Q_INVOKABLE void PressAddChip();
  Q_INVOKABLE void PressOpenSubMenus() { At("SubMenus").SetActive(true); }
  Q_INVOKABLE void PressCloseSubMenus() { At("SubMenus").SetActive(false); }
  Q_INVOKABLE void PressAddRoom() {}

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 private:
  SceneObject Button(const QString& name) const;
  void ShowToggle(const QString& button, bool on) const;
  void SetLabel(const QString& button, const QString& text) const;
  void ShowRoom();
  BasePlayer* SeatOf(int slot) const;

  void Read(const Packet& packet);
  void ShowExitHold(int hold) const;
  void ReadLeaveOrder(int slot);
  void ReadTournamentNote(int type, const QString& text);
  void ReadRebuyOffer(int code);
  Routine TournaExitStep();
  Routine TournaSemiWinnerStep();
  Routine LeaveTournament(QString sound);

  int index_ = 0;
  bool open_ = false;
  GameSlot* gameSlot_ = nullptr;
  LnBlindUp* blindUp_ = nullptr;
  QList<QPointer<BasePlayer>> playerCtrl_;
};
