/*
 * Connects clients with the services that make up the game server. A text goes through `Receive`
 * to `Dispatch`, which offers it to the session's room and then to the handlers that services have
 * added with `On`. `sessions_` holds the open connections, and a session's `link_` is its way out:
 * once that is empty, the session neither sends nor receives.
 */
#include "server/server.h"

#include <QWebSocket>

#include "server/listener.h"
#include "server/room.h"

namespace server {
namespace {

constexpr quint64 kMaxMessageBytes = 1 << 20;

}  // namespace

Server::Server(Settings initial)
    : settings(std::move(initial)), random(settings.seed), sockets_(std::make_unique<QObject>()) {
  for (const Account& account : settings.accounts) {
    if (!accounts.Add(account))
      throw std::runtime_error("bad or repeated account " + account.id.toStdString());
  }
  const auto on_page = [this](const PageRequest& request) {
    if (settings.keep_requests) page_requests.push_back(request);
    return pages.Answer(request);
  };
  listener_ = std::make_unique<Listener>(on_page, [this](QWebSocket* socket) { Adopt(socket); });
  // Comes last because a service's constructor may already use the accounts, the pages and `On`.
  for (const auto construct : Registry()) construct(*this);
}

Server::~Server() {
  // The links hold raw socket pointers, so they are emptied before the sockets go. A service that
  // still sends while it is destroyed then does nothing.
  for (const auto& session : sessions_) session->link_ = {};
  sockets_.reset();
  while (!services_.empty()) services_.pop_back();  // a service may rely on those before it
}

std::vector<void (*)(Server&)>& Server::Registry() {
  // A local static is constructed on the first call, so services can enrol during static
  // initialization in whatever order their source files come.
  static std::vector<void (*)(Server&)> registry;
  return registry;
}

void Server::Listen(quint16 port) {
  if (listener_->Listen(port)) return;
  throw std::runtime_error(
      QString("cannot listen on port %1: %2").arg(port).arg(listener_->Error()).toStdString());
}

quint16 Server::Port() const { return listener_->Port(); }

QString Server::SocketAddress() const { return QString("ws://127.0.0.1:%1").arg(Port()); }

QString Server::WebRoot() const { return QString("http://127.0.0.1:%1/").arg(Port()); }

void Server::On(int id, Handler handler, Access access) {
  routes_.emplace(id, Route{std::move(handler), access});
}

std::shared_ptr<Session> Server::Connect(Session::Link link) {
  return sessions_.emplace_back(std::make_shared<Session>(std::move(link)));
}

void Server::Receive(Session& session, const QString& text) {
  if (!session.link_.send) return;
  ++session.traffic.received;
  if (settings.keep_requests) messages << text;
  const Packet packet(text);
  // A ReadError also skips the message's remaining handlers; what earlier ones have done stays
  // done.
  try {
    Dispatch(session, packet);
  } catch (const ReadError& error) {
    qInfo("The server drops message %d: %s", packet.Id(), error.what());
  }
}

void Server::Disconnect(Session& session) {
  // Emptying the link first makes a nested or second call return at once and keeps `Remove` from
  // writing to the lost client. The account is cleared only after `Remove`, so the room still sees
  // whose session leaves.
  const Session::Link link = std::exchange(session.link_, {});
  if (!link.send) return;
  if (session.room) session.room->Remove(session);
  session.account = nullptr;
  std::erase_if(sessions_, [&](const auto& other) { return other.get() == &session; });
  if (link.close) link.close();
}

void Server::DisconnectAll() {
  // `Sessions` returns a copy, since `Disconnect` erases from `sessions_`.
  for (const auto& session : Sessions()) Disconnect(*session);
}

Session* Server::SessionOf(const Account& account) const {
  // Accounts are compared by address, so a copy of an account finds no session.
  const auto found = std::ranges::find(sessions_, &account, &Session::account);
  return found == sessions_.end() ? nullptr : found->get();
}

void Server::AnnounceMoney(const Account& account) const {
  if (Session* session = SessionOf(account)) session->Send(WRITE_PT_CHANGE_MONEY_STATUS(0));
}

void Server::Adopt(QWebSocket* socket) {
  socket->setParent(sockets_.get());
  socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  const auto send = [this, socket](const QString& text) {
    ++traffic.sent;
    socket->sendTextMessage(text);
  };
  const auto close = [this, socket] {
    ++sockets_closed;
    socket->close();
  };
  const std::shared_ptr<Session> session = Connect({send, close});

  // The lambdas share ownership of the session, which therefore outlives its removal from
  // `sessions_`.
  QObject::connect(socket, &QWebSocket::textMessageReceived, sockets_.get(),
                   [this, session](const QString& text) {
                     ++traffic.received;
                     Receive(*session, text);
                   });

  // Queued, so that a room never loses a session in the middle of sending to it.
  const auto on_lost = [this, session, socket = QPointer(socket)] {
    Disconnect(*session);
    if (socket) socket->deleteLater();
  };
  QObject::connect(socket, &QWebSocket::disconnected, sockets_.get(), on_lost, Qt::QueuedConnection);
}

void Server::Dispatch(Session& session, const Packet& packet) {
  if (session.room && session.room->Receive(session, packet)) return;
  const auto [first, last] = routes_.equal_range(packet.Id());
  for (const auto& [id, route] : std::ranges::subrange(first, last)) {
    // The account is read anew for each handler, so after a successful login later handlers of the
    // same message count the session as signed in.
    if (session.account || route.access == Access::kAnybody) route.handler(session, packet);
  }
}

}  // namespace server
