#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "protocol/messages.h"
#include "server/clock.h"
#include "server/pages.h"
#include "server/random.h"
#include "server/session.h"
#include "server/settings.h"

class QWebSocket;

namespace server {

class Listener;

// The game server and the web back end. It needs a running Qt event loop for its sockets and somebody who
// advances `clock`. What it does comes from its services: classes constructed from a `Server&`, which add
// pages and message handlers. A service enrols with one line in its own source file:
//
//   const bool kRegistered = Server::Register<Cashier>();
class Server {
 public:
  using Handler = std::function<void(Session&, const Packet&)>;
  enum class Access { kSignedIn, kAnybody };

  static constexpr quint16 kDefaultPort = 8088;

  // Throws std::runtime_error when the settings' accounts clash.
  explicit Server(Settings initial = Settings::Load());
  ~Server();

  template <class Service>
  static bool Register() {
    Registry().push_back([](Server& server) { server.Get<Service>(); });
    return true;
  }

  // This server's one instance of a service, constructed on first use.
  template <class Service>
  Service& Get() {
    for (const auto& [type, service] : services_) {
      if (type == typeid(Service)) return *static_cast<Service*>(service.get());
    }
    const auto service = std::make_shared<Service>(*this);
    services_.emplace_back(typeid(Service), service);
    return *service;
  }

  // Opens the loopback port, 0 for any. Throws std::runtime_error when it cannot.
  void Listen(quint16 port = 0);
  quint16 Port() const;
  QString SocketAddress() const;  // "ws://127.0.0.1:8088"
  QString WebRoot() const;        // "http://127.0.0.1:8088/"

  // An id may have several handlers. A ReadError out of a handler drops the message.
  void On(int id, Handler handler, Access access = Access::kSignedIn);

  // The life of a session. Sockets go through these, and so may a test that needs none.
  std::shared_ptr<Session> Connect(Session::Link link);
  void Receive(Session& session, const QString& text);
  void Disconnect(Session& session);
  void DisconnectAll();

  std::vector<std::shared_ptr<Session>> Sessions() const { return sessions_; }
  Session* SessionOf(const Account& account) const;

  // Has the account's client, if there is one, read its money again.
  void AnnounceMoney(const Account& account) const;

  const Settings settings;
  Clock clock;
  Random random;
  Accounts accounts;
  Pages pages;

  // For tests: the frames of all sockets so far, and, with `Settings::keep_requests`, what has arrived.
  Traffic traffic;
  qint64 sockets_closed = 0;
  std::vector<PageRequest> page_requests;
  QStringList messages;

 private:
  struct Route {
    Handler handler;
    Access access;
  };

  static std::vector<void (*)(Server&)>& Registry();

  void Adopt(QWebSocket* socket);
  void Dispatch(Session& session, const Packet& packet);

  std::multimap<int, Route> routes_;
  std::vector<std::shared_ptr<Session>> sessions_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<QObject> sockets_;  // their parent, and the context of their signals
};

}  // namespace server
