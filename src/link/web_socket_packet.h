#pragma once

#include "platform/component.h"
#include "protocol/packet.h"

// The base of every component that takes server messages. It gets them while its object is active.
class WebSocketPacket : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // `packetIndex` is the index of the channel that the message came on. An exception, such as a reader's
  // ReadError, is logged and costs only this receiver this message.
  virtual void ReadPacketUpdate(const Packet& /*packet*/, int /*packetIndex*/) {}

  // Parses `text` once and hands it to each of `receivers` that is still active when its turn comes.
  static void Deliver(const QString& text, int packetIndex, const QList<WebSocketPacket*>& receivers);
  static void DeliverToAll(const QString& text, int packetIndex);
};
