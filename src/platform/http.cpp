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
  return decoder.isValid() ? decoder.decode(body) : QString::fromUtf8(body);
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

// One request on a connection of its own, so that no cookie or half-closed connection carries over.
class Call {
 public:
  Call(const QString& url, const std::optional<QByteArray>& form) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (form) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    reply_ = form ? network_.post(request, *form) : network_.get(request);
    QObject::connect(reply_, &QNetworkReply::finished, &network_, [this] { pending_.reset(); });
  }

  QNetworkReply& Reply() const { return *reply_; }

 private:
  std::optional<PendingWork> pending_{std::in_place};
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
