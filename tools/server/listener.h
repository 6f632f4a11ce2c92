#pragma once

#include <QTcpServer>
#include <QWebSocketServer>
#include <functional>

#include "server/pages.h"

namespace server {

// One loopback port that speaks HTTP, one request a connection, and hands upgraded connections on.
class Listener {
 public:
  using SocketHandler = std::function<void(QWebSocket*)>;

  Listener(Pages::Handler on_page, SocketHandler on_socket);

  bool Listen(quint16 port) { return tcp_.listen(QHostAddress::LocalHost, port); }
  quint16 Port() const { return tcp_.serverPort(); }
  QString Error() const { return tcp_.errorString(); }

 private:
  void Accept();
  void Read(QTcpSocket* socket);

  Pages::Handler on_page_;
  QTcpServer tcp_;
  QWebSocketServer web_sockets_{"cardroom-server", QWebSocketServer::NonSecureMode};
};

}  // namespace server
