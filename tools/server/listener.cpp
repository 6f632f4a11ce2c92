/*
 * Serves pages over HTTP and passes WebSocket connections on, both from one TCP port. Accept ties
 * each new socket to Read, which runs again whenever bytes arrive and leaves them in the socket
 * until head and body are complete. A whole request is parsed into a PageRequest, given to the
 * page handler and answered by Write. An upgrade request goes to the WebSocket server instead,
 * with its bytes still unread.
 */
#include "server/listener.h"

#include <QTcpSocket>
#include <QUrl>

namespace server {
namespace {

constexpr qint64 kMaxRequestBytes = 8 << 20;
constexpr int kBadRequest = 400;
constexpr QByteArrayView kEndOfHead = "\r\n\r\n";

// `name` has to be in lower case, because the line is lowered before the comparison. The value
// comes back lowered as well, and trimming removes the carriage return that splitting at line
// feeds leaves.
QByteArray HeaderValue(const QByteArrayList& lines, const QByteArray& name) {
  for (const QByteArray& line : lines) {
    if (line.toLower().startsWith(name + ':')) return line.mid(name.size() + 1).trimmed().toLower();
  }
  return {};
}

void ReadFields(QByteArray encoded, QMap<QString, QString>& values) {
  // Plus signs become spaces before percent-decoding, so that an encoded %2B survives as a plus.
  // Each field is cut at its first equals sign: "a=b=c" gives "b=c" for "a".
  for (const QByteArray& field : encoded.replace('+', ' ').split('&')) {
    const qsizetype mark = field.indexOf('=');
    if (mark < 0) continue;
    values[QUrl::fromPercentEncoding(field.left(mark))] = QUrl::fromPercentEncoding(field.mid(mark + 1));
  }
}

PageRequest ReadRequest(const QByteArray& request_line, const QByteArray& body) {
  const QByteArrayList words = request_line.split(' ');
  const QByteArray target = words.value(1);
  const QByteArray path = target.split('?').first();

  PageRequest request{.method = words.first(), .page = QUrl::fromPercentEncoding(path.mid(1))};
  // For "/List.aspx?a=1" the path has 10 bytes and the fields start at 11; without a question mark
  // nothing is left to read. The body is read second, so its value wins over one of the same name
  // in the target.
  ReadFields(target.mid(path.size() + 1), request.values);
  ReadFields(body, request.values);
  return request;
}

void Write(QTcpSocket* socket, const PageReply& reply) {
  // Silence neither writes nor closes, so the connection stays open; a kind other than silence or
  // an answer closes it without a word.
  if (reply.kind == PageReply::Kind::kSilence) return;
  if (reply.kind == PageReply::Kind::kAnswer) {
    const QString head =
        "HTTP/1.1 %1 %2\r\nContent-Type: %3\r\nContent-Length: %4\r\nConnection: close\r\n\r\n";
    const QString reason = reply.status < kBadRequest ? "OK" : "Error";
    socket->write(head.arg(reply.status).arg(reason, reply.type).arg(reply.body.size()).toLatin1() +
                  reply.body);
  }
  socket->disconnectFromHost();
}

}  // namespace

Listener::Listener(Pages::Handler on_page, SocketHandler on_socket) : on_page_(std::move(on_page)) {
  QObject::connect(&tcp_, &QTcpServer::newConnection, &tcp_, [this] { Accept(); });
  // The handler is captured by copy, because the constructor's parameter is gone when connections
  // arrive.
  QObject::connect(&web_sockets_, &QWebSocketServer::newConnection, &web_sockets_, [this, on_socket] {
    while (QWebSocket* socket = web_sockets_.nextPendingConnection()) on_socket(socket);
  });
}

void Listener::Accept() {
  while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, &tcp_, [this, socket] { Read(socket); });
    QObject::connect(socket, &QTcpSocket::disconnected, &tcp_, [socket] { socket->deleteLater(); });
  }
}

// Only peeks until the request is whole, because a WebSocket handshake must stay unread.
void Listener::Read(QTcpSocket* socket) {
  if (socket->bytesAvailable() > kMaxRequestBytes) return socket->abort();
  const QByteArray received = socket->peek(socket->bytesAvailable());
  const qsizetype head_size = received.indexOf(kEndOfHead);
  // The bytes were only peeked at, so the next readyRead sees them again together with the new
  // ones.
  if (head_size < 0) return;

  const QByteArrayList lines = received.left(head_size).split('\n');
  if (HeaderValue(lines, "upgrade") == "websocket") {
    // This drops both connections made in Accept, so later WebSocket data no longer reaches Read.
    socket->disconnect(&tcp_);
    return web_sockets_.handleConnection(socket);
  }

  const QByteArray body = received.mid(head_size + kEndOfHead.size());
  // A missing length converts to 0, so a request without a body is complete once its head is.
  if (body.size() < HeaderValue(lines, "content-length").toLongLong()) return;
  socket->skip(received.size());
  Write(socket, on_page_(ReadRequest(lines.first(), body)));
}

}  // namespace server
