#pragma once

#include <QString>
#include <functional>

#include "server/accounts.h"

namespace server {

class Room;

// Text frames that a side has handed to its socket and taken from it.
struct Traffic {
  qint64 sent = 0;
  qint64 received = 0;
};

// One client's connection.
class Session {
 public:
  // How texts leave. `close` ends the connection after what was already sent.
  struct Link {
    std::function<void(const QString&)> send;
    std::function<void()> close;
  };

  explicit Session(Link link) : link_(std::move(link)) {}

  // Does nothing once the connection is over.
  void Send(const QString& text) {
    if (!link_.send) return;
    ++traffic.sent;
    link_.send(text);
  }

  Account* account = nullptr;  // null until the client has signed in
  Room* room = nullptr;        // kept by the room
  bool browses_matgo = false;  // the two room lists share their numbers; this tells which was asked for last
  Traffic traffic;

 private:
  friend class Server;

  Link link_;
};

}  // namespace server
