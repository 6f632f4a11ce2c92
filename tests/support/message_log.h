#pragma once

#include "link/web_socket_packet.h"
#include "platform/stage.h"

// Tells a test which messages the client has been given.
class MessageLog : public WebSocketPacket {
 public:
  // The log lasts as long as the client.
  static MessageLog& Attach() {
    auto* const messages = new MessageLog;
    messages->AttachTo(Stage::Instance().Kept());
    return *messages;
  }

  void ReadPacketUpdate(const Packet& packet, int) override {
    ids.append(packet.Id());
    if (onMessage) onMessage(packet);
  }

  QList<int> ids;
  std::function<void(const Packet&)> onMessage;
};
