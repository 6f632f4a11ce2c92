#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/pending_work.h"

class SocketThread;

namespace Korvel {

enum class WebSocketState { Connecting, Open, Closed };

// One ws or wss connection; a wss server's certificate is always verified. The object belongs to
// the main thread, while the connection itself runs on the socket thread.
class WebSocket {
 public:
  // All four must be set. They are called on the socket thread, and never once the WebSocket's
  // destructor has returned. At most one of OnError and OnClose is called, and nothing after it. A text frame
  // that is not UTF-8 ends the connection with OnClose(1007), as the standard has it.
  struct Events {
    std::function<void()> OnOpen;
    std::function<void(const QString& text)> OnMessage;  // Binary frames are read as UTF-8.
    std::function<void(const QString& errorMsg)> OnError;
    std::function<void(int closeCode)> OnClose;
  };

  // Starts connecting and returns at once.
  WebSocket(const QString& url, Events events);
  // Sends what is waiting and closes with the normal code.
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Queues one text frame, from OnOpen on; false once the connection has ended.
  [[nodiscard]] bool Send(const QString& text);
  // Changes after the event that announces the change.
  [[nodiscard]] WebSocketState GetState() const;

  // For runs on a manual clock, which must not outrun the network.
  // Counts the frames sent and the sockets made or destroyed so far.
  static quint64 Activity();
  // Pings every open socket, as PendingWork. A pong proves that the peer has read all that was sent before
  // the ping, and that all it sent before the pong has arrived.
  static void PingAll();

 private:
  class Connection;

  static std::vector<WebSocket*>& All();
  void Ping();

  std::shared_ptr<SocketThread> thread_;
  std::shared_ptr<Connection> connection_;
  std::optional<PendingWork> pending_;
};

}  // namespace Korvel
