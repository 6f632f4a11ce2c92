/*
 * Runs a server inside the driver process: the loaded settings are used with only the seed
 * replaced, and the server listens as soon as the object is built.
 */
#include "driver/local_server.h"

#include "platform/web_socket.h"

namespace {

server::Settings SeededSettings(unsigned seed) {
  server::Settings settings = server::Settings::Load();
  settings.seed = seed;
  return settings;
}

}  // namespace

LocalServer::LocalServer(unsigned seed) : server(SeededSettings(seed)) { server.Listen(); }

QStringList LocalServer::ClientOptions(const server::Server& host) {
  QStringList options;
  for (const char* key : {"GameSetting.serverURL", "GameSetting.testServerURL",
                          "WebSocketClientMgr.localServerURL", "TournaCtrlMain.webURL"}) {
    // The inner parentheses make a QString first; `key + "="` would add two char pointers and not
    // compile.
    options << "--set" << key + ("=" + host.SocketAddress());
  }
  for (const char* key : {"WWWRoot", "CasinoRoot", "testWWWRoot", "testCasinoRoot"}) {
    options << "--set" << QString("GameSetting.%1=%2").arg(key, host.WebRoot());
  }
  options << "--set"
          << "TournaCtrlMain.wwwURL=" + host.WebRoot();
  options << "--set"
          << "LobbyLoginPublic.testifyURL=" + host.WebRoot() + "Testify.aspx";
  return options;
}

bool LocalServer::TrackFramesInFlight() {
  // Only a change in the sum matters. With 7 stored and 9 now, 9 is stored and the sockets are
  // pinged; if the sum is still 9 next time, the answer is false.
  const quint64 activity = Korvel::WebSocket::Activity() + server.traffic.sent + server.sockets_closed;
  if (activity == std::exchange(activity_, activity)) return false;
  Korvel::WebSocket::PingAll();
  return true;
}
