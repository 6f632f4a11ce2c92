#include "link/web_socket_packet.h"

void WebSocketPacket::Deliver(const QString& text, int packetIndex,
                              const QList<WebSocketPacket*>& receivers) {
  const Packet packet(text);
  if (packet.HasNumberOutOfRange())
    Log::Exception("A number in a message is out of range", "WebSocketPacket");
  if (packet.Id() == Packet::kNoId) return;

  for (WebSocketPacket* receiver : receivers) {
    if (!receiver || !receiver->IsActive()) continue;
    const QByteArray where =
        receiver->metaObject()->className() + (", message " + QByteArray::number(packet.Id()));
    Log::Contain(where.constData(), [&] { receiver->ReadPacketUpdate(packet, packetIndex); });
  }
}

void WebSocketPacket::DeliverToAll(const QString& text, int packetIndex) {
  Deliver(text, packetIndex, FindComponents<WebSocketPacket>());
}
