#pragma once

#include "holdem/menu/chat_ctrl.h"
#include "holdem/menu/main_menu.h"
#include "link/web_socket_packet.h"
#include "matgo/messages/messages.h"
#include "matgo/table/cards/k_card_ctrl.h"

namespace Matgo {

class KPlayerCtrl;

// The hub of the Matgo table. It announces the join, deals, and turns every message into calls on the seats,
// the cards and the windows. It holds no rules.
//
// A message that cannot be read, or that names a seat, slot, pile or card which does not exist, is dropped.
class KTableCtrl : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(MainMenu, mainMenu)
  POINTER_FIELD(ChatCtrl, chat)
  OBJECT_FIELD(cpuGameButton)
  // Direct test mode, for the parts of the scene that exist only with it or only without it.
  LIVE_FIELD(bool, direct)

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  Q_INVOKABLE void PressCpuGameStart() const;
  // Clears the table and closes its windows.
  Q_INVOKABLE void GameReset();
  Q_INVOKABLE void RoomOut() const;

  // Whether cards are moving, or moves are waiting to be shown.
  bool IsAnimating() const;

 protected:
  void SetUp() override;
  void OnEnable() override;
  void Start() override;

 private:
  using DealtCards = QList<QPointer<KCardCtrl>>;

  // k_table_ctrl.cpp: joining, dealing and gathering.
  Routine Join();
  void FurnishOffline() const;
  // `first` is a screen seat.
  Routine GiveCards(int first, QList<int> cards, QList<int> floor);
  KCardCtrl* CreateCard();
  Routine DealBatch(int seat, DealtCards* dealt);
  Routine DealFloorRow(QList<int> floor, int firstSlot);
  Routine FillHand(int seat, DealtCards dealt, QList<int> numbers);
  Routine ArrangeToFloor();
  void SendActionDone(int slot) const;

  // k_table_ctrl_messages.cpp
  bool MustWait(const Packet& packet) const;
  Routine CatchUp();
  void Handle(const Packet& packet);
  void HandleRoomMessage(const Packet& packet);
  void HandleGameMessage(const Packet& packet);
  void TakeDeal(const S_PT_MATGO_GIVECARDS& deal);

  int cardsDealt_ = 0;
  RoutineHandle dealing_;
  RoutineHandle gathering_;
  // Game messages that have overtaken the cards which they concern, as happens when the client has stood
  // still.
  QList<Packet> backlog_;
  RoutineHandle catchingUp_;
};

}  // namespace Matgo
