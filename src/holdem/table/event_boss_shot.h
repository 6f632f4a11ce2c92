#pragma once

#include "link/web_socket_packet.h"

// The boss-shot event: a mark while it is on, and a banner and a felt of its own for the hand that it hits.
class EventBossShot : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  using BossShotDone = std::function<void(int chips)>;

  // The banner, with the text "Text1". It and the mark are optional.
  OBJECT_FIELD(bossShotRoot)
  OBJECT_FIELD(bossShotMark)
  OBJECT_FIELD(_3dRoot)
  FIELD(QString, bgm)
  BossShotDone bossShotDone;

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  Q_INVOKABLE void RequestBossShotActive() const;

 private:
  void ShowBanner(int multiple, int chips) const;
};
