#pragma once

#include "link/web_que.h"
#include "link/web_socket_packet.h"
#include "matgo/rules/referee.h"
#include "platform/log.h"

namespace Matgo {

// Plays the server's part in the offline test mode, where one person plays both seats. Its own texts and the
// table's pass through one queue to every receiver of the scene. In any other mode it does nothing.
class KMatgoServer : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kStartMoney = 100000;

  // The optional debug view: a picture for each floor slot, each with three more inside it, and ten
  // pictures for the top of the deck.
  OBJECT_FIELD(debugFloor)
  OBJECT_FIELD(debugDec)
  OBJECT_FIELD(startButton)
  // Whether every game opens with the arrangement of deal_arrangement.h.
  FIELD(bool, arrangeDeal, true)

  Q_INVOKABLE void PressGameStart();
  void WriteAll(const QString& msg) { readQue.Push(msg); }
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

  const Referee& Rules() const { return referee_; }

  WebQue readQue;

 protected:
  void Start() override;
  void Update() override;

 private:
  void DeliverQueued();
  void CheckDebug() const;

  Referee referee_{[this](const QString& text) { WriteAll(text); }, Log::Info};
};

}  // namespace Matgo
