/*
 * Splits a WebSocket between two threads. The main-thread object posts its work to the socket
 * thread, where a Connection owns the Qt socket and raises the events. Each posted task shares
 * ownership of the Connection, which can thus outlive the WebSocket until its closing task has
 * run. State travels back through atomics, and a mutex decides whether an event may still be
 * raised.
 */
#include "platform/web_socket.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <atomic>

#include "platform/socket_thread.h"
#include "platform/web_socket_close_code.h"

namespace Korvel {
namespace {

// Far above any real message; keeps a hostile server from exhausting memory with one.
constexpr quint64 kLargestMessageBytes = 32 << 20;

// A plain integer will do, as only the main thread touches it.
quint64 activity = 0;

}  // namespace

// The socket thread's half of a WebSocket.
class WebSocket::Connection {
 public:
  explicit Connection(Events events) : events_(std::move(events)) {}

  std::atomic<WebSocketState> state = WebSocketState::Connecting;
  std::atomic<bool> awaitsPong = false;

  // Called on the main thread; waits for an event that is under way.
  void Detach() {
    // Raise holds this mutex while an event runs. An event must therefore not wait for the main
    // thread or destroy its own WebSocket, or it would deadlock.
    const std::lock_guard lock(mutex_);
    attached_ = false;
  }

  void Open(const QString& url) {
    // Made here and not in the constructor, so that the socket belongs to the socket thread.
    socket_ = std::make_unique<QWebSocket>();
    QWebSocket* socket = socket_.get();
    socket->setMaxAllowedIncomingMessageSize(kLargestMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kLargestMessageBytes);

    QObject::connect(socket, &QWebSocket::connected, [this] { Opened(); });
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { Raise(events_.OnMessage, text); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& bytes) { Raise(events_.OnMessage, QString::fromUtf8(bytes)); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [this] { End(events_.OnError, socket_->errorString()); });
    QObject::connect(socket, &QWebSocket::disconnected, [this] {
      // A code outside the enum is reported as Undefined: 1012 arrives as 1004.
      End(events_.OnClose, static_cast<int>(WebSocketHelpers::ParseCloseCodeEnum(socket_->closeCode())));
    });
    QObject::connect(socket, &QWebSocket::pong, [this] { awaitsPong = false; });
    socket->open(QUrl(url));
  }

  void Send(const QString& text) { socket_->sendTextMessage(text); }
  void Ping() { socket_->ping(); }

  void Close() {
    // Must come first: reset clears the pointer before deleting the socket, and a disconnected
    // signal sent then would read the close code through null.
    socket_->disconnect();
    if (socket_->state() == QAbstractSocket::ConnectedState) socket_->close();
    socket_.reset();
    state = WebSocketState::Closed;
  }

 private:
  template <class Event, class... Arguments>
  void Raise(const Event& event, const Arguments&... arguments) {
    const std::lock_guard lock(mutex_);
    if (attached_) event(arguments...);
  }

  void Opened() {
    if (auto* tcp = socket_->findChild<QTcpSocket*>())
      tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Raise(events_.OnOpen);
    // Set after the event, so whoever sees Open knows that OnOpen has returned.
    state = WebSocketState::Open;
  }

  template <class Event, class Argument>
  void End(const Event& event, const Argument& argument) {
    Raise(event, argument);
    // An error is often followed by disconnected; detaching here keeps OnClose from being called
    // after OnError. Raise has released the mutex by now, which cannot be locked twice.
    Detach();
    state = WebSocketState::Closed;
  }

  std::mutex mutex_;
  bool attached_ = true;
  const Events events_;
  std::unique_ptr<QWebSocket> socket_;
};

WebSocket::WebSocket(const QString& url, Events events)
    : thread_(SocketThread::Acquire()), connection_(std::make_shared<Connection>(std::move(events))) {
  ++activity;
  All().push_back(this);
  // Fulfilled by failure as well as success, since both leave Connecting.
  pending_.emplace([this] { return GetState() != WebSocketState::Connecting; });
  thread_->Post([connection = connection_, url] { connection->Open(url); });
}

WebSocket::~WebSocket() {
  ++activity;
  std::erase(All(), this);
  // Once this returns no event can start, so what the events refer to may go.
  connection_->Detach();
  thread_->Post([connection = std::move(connection_)] { connection->Close(); });
}

bool WebSocket::Send(const QString& text) {
  // True means posted, not delivered: the connection may end before the task runs.
  if (GetState() == WebSocketState::Closed) return false;
  ++activity;
  thread_->Post([connection = connection_, text] { connection->Send(text); });
  return true;
}

WebSocketState WebSocket::GetState() const { return connection_->state; }

quint64 WebSocket::Activity() { return activity; }

void WebSocket::PingAll() {
  for (WebSocket* socket : All()) socket->Ping();
}

void WebSocket::Ping() {
  if (GetState() != WebSocketState::Open) return;
  // Set before the ping is posted; otherwise a quick pong could clear the flag first and leave it
  // set for good.
  connection_->awaitsPong = true;
  pending_.emplace([this] { return GetState() != WebSocketState::Open || !connection_->awaitsPong; });
  thread_->Post([connection = connection_] { connection->Ping(); });
}

std::vector<WebSocket*>& WebSocket::All() {
  static std::vector<WebSocket*> all;
  return all;
}

}  // namespace Korvel
