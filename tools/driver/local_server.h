#pragma once

#include "server/server.h"

// The local server inside the driver: on the client's thread and clock, behind real loopback sockets.
class LocalServer {
 public:
  explicit LocalServer(unsigned seed);

  // The options that point every address of a client at `host`.
  static QStringList ClientOptions(const server::Server& host);
  // When either side has sent anything since the last call, starts PendingWork that ends once all of it has
  // arrived. False when there is nothing to wait for.
  bool TrackFramesInFlight();

  server::Server server;

 private:
  quint64 activity_ = 0;
};
