/*
 * Holds the choice made ahead in foldToggle, which BettingPanel reads and clears when a decision
 * is due; a game reset on the same channel clears and hides it.
 */
#pragma once

#include "link/web_socket_packet.h"
#include "protocol/messages.h"

// The tick box with which the user checks or folds ahead of the turn.
class LnPreFoldButton : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_FIELD(toggle)
  FIELD(int, index)
  FIELD(bool, foldToggle)

  void Create(int channel) { index = channel; }
  // Hides the child only, so the component's own object stays active.
  void SetActive(bool shown) const { Object().Child(0).SetActive(shown); }
  Q_INVOKABLE void PressFoldCheck() { foldToggle = toggle.Get<bool>("checked"); }

  Q_INVOKABLE void ClearCheck() {
    toggle.Set("checked", false);
    foldToggle = false;
  }

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override {
    if (packetIndex != index || packet.Id() != PT_GAME_RESET) return;
    ClearCheck();
    SetActive(false);
  }
};
