#include "platform/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/pending_work.h"

namespace Http {
namespace {

QString Decode(const QByteArray& body, const QString& contentType) {
  static const QRegularExpression kCharset(R"(charset="?([\w-]+))",
                                           QRegularExpression::CaseInsensitiveOption);
  const QString charset = kCharset.match(contentType).captured(1);
  QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : qPrintable(charset));
  const QString text = decoder.isValid() ? decoder.decode(body) : QString::fromUtf8(body);
  // Shown as a list, the bytes of a picture would take many seconds to lay out.
  return text.contains(QChar::Null) ? QString() : text;
}

// Qt's own error texts quote the address.
HttpReply Failure(const QNetworkReply& reply) {
  constexpr int kFirstErrorStatus = 400;
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= kFirstErrorStatus) return {QString("HTTP error %1").arg(status)};
  switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
      return {"Cannot connect to the web server", false};
    case QNetworkReply::HostNotFoundError:
      return {"Cannot find the web server", false};
    case QNetworkReply::SslHandshakeFailedError:
      return {"The web server's certificate is not trusted", false};
    case QNetworkReply::ProtocolUnknownError:
      return {"The web address is not valid", false};
    default:
      return {"The connection to the web server was lost"};
  }
}

HttpReply Outcome(QNetworkReply& reply) {
  if (!reply.isFinished()) return {"The web server did not answer in time"};
  if (reply.error() != QNetworkReply::NoError) return Failure(reply);
  const QByteArray body = reply.readAll();
  return {.body = body, .text = Decode(body, reply.header(QNetworkRequest::ContentTypeHeader).toString())};
}

// Qt silently sends a request again when its connection closes without an answer, which would repeat a gift
// or a withdrawal. It gives up only when it cannot rewind the body, so every request gets one that cannot be.
class SingleUseBody : public QIODevice {
 public:
  explicit SingleUseBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  // An answer that is a redirection may ask for the body again.
  void NoteAnswer() { answered_ = true; }

  qint64 size() const override { return bytes_.size(); }
  bool reset() override { return std::exchange(answered_, false) && QIODevice::reset(); }

 private:
  qint64 readData(char* data, qint64 room) override {
    const QByteArray part = bytes_.mid(pos(), room);
    std::ranges::copy(part, data);
    return part.size();
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray bytes_;
  bool answered_ = false;
};

// One request on a connection of its own, so that no cookie or half-closed connection carries over.
class Call {
 public:
  Call(const QString& url, const std::optional<QByteArray>& form) : body_(form.value_or("")) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (form) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    reply_ = form ? network_.post(request, &body_) : network_.sendCustomRequest(request, "GET", &body_);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, &network_, [this] { body_.NoteAnswer(); });
    QObject::connect(reply_, &QNetworkReply::finished, &network_, [this] { pending_.reset(); });
  }

  QNetworkReply& Reply() const { return *reply_; }

 private:
  std::optional<PendingWork> pending_{std::in_place};
  SingleUseBody body_;
  QNetworkAccessManager network_;
  QNetworkReply* reply_;
};

Task<HttpReply> Fetch(QString url, std::optional<QByteArray> form) {
  const Call call(url, form);
  const double deadline = Clock::Now() + kTimeOutSeconds;
  do {
    co_await NextFrame();
  } while (!call.Reply().isFinished() && Clock::Now() < deadline);
  co_return Outcome(call.Reply());
}

}  // namespace

Task<HttpReply> Get(QString url) { return Fetch(std::move(url), std::nullopt); }

Task<HttpReply> Post(QString url, QByteArray form) { return Fetch(std::move(url), std::move(form)); }

QString Escape(const QString& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value, " ").replace(' ', '+'));
}

}  // namespace Http
