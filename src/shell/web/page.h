#pragma once

#include <QStringList>
#include <optional>

#include "platform/http.h"
#include "shell/web/parse.h"

// One call of a page of the web back end, as a step of a timed routine:
//
//   const HttpReply reply = co_await Page("GiftToLog.aspx").With("userid", id).With("page", 2).Get();
//   for (const QStringList& fields : ParseList(reply.text, "#", "^")) ...
//
// The text of a failed call is empty. A call that begins play fails without leaving once the day's play
// window has run out.
class Page {
 public:
  explicit Page(const QString& name);
  static Page Casino(const QString& name);

  Page& With(const QString& key, const QString& value);
  Page& With(const QString& key, qint64 value) { return With(key, QString::number(value)); }

  Task<HttpReply> Get() const;
  Task<HttpReply> Post() const;

  // Without the query, so it is safe to show.
  const QString& Address() const { return address_; }

 private:
  std::optional<HttpReply> HeldBack() const;
  static Task<HttpReply> Call(std::optional<HttpReply> held, QString url, std::optional<QByteArray> form);

  QString address_;
  QStringList pairs_;
};
