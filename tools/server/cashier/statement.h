#pragma once

#include <QHash>

#include "server/packed_text.h"
#include "server/server.h"

namespace server {

// The answer to a money request that no code of its page describes: an unknown user, a bad amount, a wrong
// digest.
inline constexpr char kRefused[] = "-9";
inline constexpr char kWrongExchangePassword[] = "-1";
inline constexpr char kInBuyIn[] = "-3";

inline bool IsInBuyIn(const Server& server, const Account& account) {
  const Session* session = server.SessionOf(account);
  return session && session->room;
}

inline QString StatementDate(const Server& server) {
  return server.clock.Date().toString("yyyy-MM-dd HH:mm");
}

// A list page's records for each account, newest first.
class Statement {
 public:
  explicit Statement(QChar field_mark) : field_mark_(field_mark) {}

  void Add(const Account& account, const QVariantList& fields) {
    records_[account.id].prepend(Fields(field_mark_, fields) + '#');
  }

  PageReply Read(const PageRequest& request) const { return records_.value(request.Text("userid")); }

 private:
  QChar field_mark_;
  QHash<QString, QString> records_;
};

}  // namespace server
