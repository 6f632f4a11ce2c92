#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "platform/routine.h"

struct HttpReply {
  // Why the call failed; empty on success. It never holds the address, which may carry a password.
  QString error;
  // False when the request is known never to have left, so that repeating it cannot do anything twice.
  bool mayHaveArrived = true;
  QByteArray body;
  // The body in the character set that the reply names, UTF-8 when it names none. Empty for binary data.
  QString text;

  bool Ok() const { return error.isEmpty(); }
  QImage Image() const { return QImage::fromData(body); }
};

// Web requests as steps of a timed routine. No cookies are kept, certificates are always verified, and an
// HTTP error status is a failure. Stopping the routine abandons the request.
namespace Http {

inline constexpr double kTimeOutSeconds = 15;

// `url` is already escaped.
Task<HttpReply> Get(QString url);
// `form` is already escaped, as "a=1&b=2".
Task<HttpReply> Post(QString url, QByteArray form);

// Percent-encodes the UTF-8 bytes as for form data.
QString Escape(const QString& value);

}  // namespace Http
